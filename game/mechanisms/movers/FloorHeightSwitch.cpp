/*
 * Moves the player between two floors and fades materials along with it. Toggle flips the height
 * and starts SwitchFloor, which has the placer find the floor and move the player, then steps the
 * fade and refreshes the navigation. CanToggle is the lock they share: it is false from the start
 * of the switch until the navigation is refreshed.
 */
#include "game/mechanisms/movers/FloorHeightSwitch.h"

#include "engine/Scripting.h"
#include "engine/graphics/assets/Material.h"
#include "engine/physics/Physics.h"
#include "game/flow/level/LevelController.h"
#include "game/navigation/NavManager.h"
#include "game/navigation/walkers/PlayerCharacter.h"
#include "game/presentation/materials/ShaderProperties.h"

namespace game {

using namespace engine;

namespace {

constexpr int kFloorLayer = 10;
constexpr float kLongestDrop = 1000;
constexpr float kFadeStep = 0.2f;
constexpr float kFadeStepSeconds = 0.05f;

}  // namespace

void PlayerFloorPlacer::Describe(TypeBuilder<PlayerFloorPlacer>& type) {
    type.Base<Behaviour>();
    type.Field("Player", &PlayerFloorPlacer::Player);
    type.Field("PoseMarker", &PlayerFloorPlacer::PoseMarker);
    type.Field("LowerHeight", &PlayerFloorPlacer::LowerHeight);
    type.Field("UpperHeight", &PlayerFloorPlacer::UpperHeight);
    type.State("CurrentHeight", &PlayerFloorPlacer::CurrentHeight);
    type.Method("Place", &PlayerFloorPlacer::Place);
}

void PlayerFloorPlacer::Place(bool upper) {
    const Vector3 position = Player->Position();
    // The marker takes the old pose before the player moves, and does so even if no floor is
    // found.
    PoseMarker->SetRotation(Player->Rotation());
    PoseMarker->SetPosition(position);
    CurrentHeight = upper ? UpperHeight : LowerHeight;

    // The ray keeps the player's x and z but starts at the chosen height, so it finds the first
    // floor below that height, not below the player.
    const Ray down(position.WithY(CurrentHeight), Vector3::Down());
    if (const std::optional<RaycastHit> hit = Physics::Raycast(down, kLongestDrop, 1 << kFloorLayer)) {
        Player->GetComponent<PlayerCharacter>()->PlaceAt(position.WithY(hit->Point.y));
    } else {
        Log::Warning("There is no floor to put the player on", this);
    }
}

void FloorHeightSwitch::Describe(TypeBuilder<FloorHeightSwitch>& type) {
    type.Base<Behaviour>();
    type.Field("Materials", &FloorHeightSwitch::Materials);
    type.Field("CanToggle", &FloorHeightSwitch::CanToggle);
    type.Field("Height", &FloorHeightSwitch::Height);
    type.Field("Placer", &FloorHeightSwitch::Placer);
    type.State("Fade", &FloorHeightSwitch::Fade);
    type.Method("Toggle", &FloorHeightSwitch::Toggle);
    type.Method("SwitchFloor", &FloorHeightSwitch::SwitchFloor);
}

void FloorHeightSwitch::Toggle() {
    if (!CanToggle) return;
    Height = Height == FloorHeight::Lower ? FloorHeight::Upper : FloorHeight::Lower;
    // Started by the name under which Describe registers the coroutine, so the two must stay the
    // same.
    StartCoroutine("SwitchFloor", Height);
}

Routine FloorHeightSwitch::SwitchFloor(FloorHeight height) {
    const bool upper = height == FloorHeight::Upper;
    // Cleared before anything moves, so a second Toggle during the fade does nothing.
    CanToggle = false;
    Placer->Place(upper);

    // The fade starts from the end it leaves, whatever it was before. Going up it writes 0.2, 0.4
    // and so on to 1, five steps that take about a quarter of a second.
    Fade = upper ? 0 : 1;
    while (upper ? Fade < 1 : Fade > 0) {
        Fade += upper ? kFadeStep : -kFadeStep;
        WriteFade(Fade);
        co_yield WaitForSeconds(kFadeStepSeconds);
    }

    LevelController::get_NavManager()->Refresh();
    CanToggle = true;
    co_yield NextFrame;
}

void FloorHeightSwitch::WriteFade(float fade) {
    for (const Ref<Material>& material : Materials) material->SetFloat(EffectAmountProperty, fade);
}

}  // namespace game
