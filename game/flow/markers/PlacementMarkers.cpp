/*
 * Puts characters on their starting brushes and draws the markers that say where. Placement has
 * two steps: MoveOnto sets the character's transform, then the character's own method is given the
 * brush. Both placement markers share MoveOnto and DrawPlacement, and differ in how they come by
 * their character. The look target marker moves nothing; at its start it hands its transform to a
 * walker.
 */
#include "game/flow/markers/PlacementMarkers.h"

#include "engine/Scripting.h"
#include "engine/graphics/Gizmos.h"
#include "game/flow/level/LevelController.h"
#include "game/navigation/brushes/NavBrushComponent.h"
#include "game/navigation/npcs/NpcWalker.h"
#include "game/navigation/walkers/PlayerCharacter.h"

namespace game {

using namespace engine;

namespace {

constexpr std::string_view kPlayerIcon = "Player";
constexpr std::string_view kNpcIcon = "Walker";
constexpr float kFacingLineLength = 2;

// Position comes from the brush and rotation from the marker. Turning the marker therefore turns
// the placed character, while moving the marker does not affect where the character ends up.
void MoveOnto(Component& character, const NavBrushComponent& brush, const Component& marker) {
    character.GetTransform().SetPosition(brush.get_Position());
    character.GetTransform().SetRotation(marker.GetTransform().Rotation());
    Log::Info(Format("Placing {} on {} at {}", character, brush, brush.get_Position()), brush);
}

void DrawPlacement(const Transform& marker, Ref<NavBrushComponent> brush, std::string_view icon) {
    Gizmos::DrawIcon(marker.Position(), icon);
    // A marker that has no brush yet still shows its icon and its facing line.
    if (brush) {
        Gizmos::SetColor(Color::Blue());
        Gizmos::DrawLine(marker.Position(), brush->get_Position());
    }
    Gizmos::SetColor(Color::Green());
    Gizmos::DrawRay(marker.Position(), marker.Forward() * kFacingLineLength);
}

}  // namespace

void PlayerPlacementMarker::Describe(TypeBuilder<PlayerPlacementMarker>& type) {
    type.Base<Behaviour>();
    type.Field("StartBrush", &PlayerPlacementMarker::StartBrush);
    type.State("Player", &PlayerPlacementMarker::Player);
    type.Method("PlacePlayer", &PlayerPlacementMarker::PlacePlayer);
}

void PlayerPlacementMarker::PlacePlayer() {
    const Ref<GameObject> object = LevelController::get_PlayerObject();
    // The player is looked up afresh on each call, replacing whatever Player held. It becomes null
    // when there is no player object or the object has no PlayerCharacter, and then nothing is
    // moved.
    Player = object ? object->GetComponent<PlayerCharacter>() : nullptr;
    if (!Player) return;
    // StartBrush is dereferenced here, so it must be set whenever there is a player to place.
    MoveOnto(*Player, *StartBrush, *this);
    Player->PlaceOnBrush(StartBrush);
}

void PlayerPlacementMarker::OnDrawGizmos() { DrawPlacement(GetTransform(), StartBrush, kPlayerIcon); }

void NpcPlacementMarker::Describe(TypeBuilder<NpcPlacementMarker>& type) {
    type.Base<Behaviour>();
    type.Field("StartBrush", &NpcPlacementMarker::StartBrush);
    type.Field("Npc", &NpcPlacementMarker::Npc);
    type.Method("Place", &NpcPlacementMarker::Place);
}

void NpcPlacementMarker::Place() {
    // The character is assigned by the author here, not looked up, and leaving it empty turns the
    // call into a no-op. Once it is set, StartBrush must be set too.
    if (!Npc) return;
    MoveOnto(*Npc, *StartBrush, *this);
    Npc->PlaceAt(StartBrush);
}

void NpcPlacementMarker::OnDrawGizmos() { DrawPlacement(GetTransform(), StartBrush, kNpcIcon); }

void LookTargetMarker::Describe(TypeBuilder<LookTargetMarker>& type) {
    type.Base<Behaviour>();
    type.Field("Walker", &LookTargetMarker::Walker);
}

void LookTargetMarker::Start() {
    // Walker must be assigned before this starts. Both members are set together: the switch for
    // head looking, and the target, which is the marker's transform and not a copy of its
    // position.
    Walker->HeadLookEnabled = true;
    Walker->LookTarget = GetTransform();
}

void LookTargetMarker::OnDrawGizmos() { Gizmos::DrawIcon(GetTransform().Position(), kPlayerIcon); }

}  // namespace game
