/*
 * Scene markers that scripts call to direct walkers: one makes the autonomous walkers look at it,
 * one puts a carrier on a brush, and one sends the player to a brush. The first two act at once,
 * while the last stays active and polls in Update until the player arrives. Start looks up the
 * objects they act on, and WalkToPoint::Walk relies on its having run.
 */
#include "game/navigation/npcs/WalkerMarkers.h"

#include "engine/Scripting.h"
#include "engine/graphics/Gizmos.h"
#include "game/flow/level/LevelController.h"
#include "game/mechanisms/MoveReport.h"
#include "game/mechanisms/touch/TapToWalk.h"
#include "game/navigation/brushes/NavBrushComponent.h"
#include "game/navigation/npcs/CarrierWalker.h"
#include "game/navigation/npcs/NpcWalker.h"
#include "game/navigation/search/NavPathRequest.h"

namespace game {

using namespace engine;

namespace {

constexpr std::string_view kLookIcon = "Look";
constexpr std::string_view kSpawnIcon = "Spawn";
constexpr std::string_view kWalkIcon = "Walk";

void DrawMarker(const Component& marker, std::string_view icon, Ref<NavBrushComponent> brush = {}) {
    const Vector3 position = marker.GetTransform().Position();
    Gizmos::DrawIcon(position, icon);
    if (!brush) return;
    Gizmos::SetColor(Color::Blue());
    Gizmos::DrawLine(position, brush->GetTransform().Position());
}

}  // namespace

void NpcWalkerCache::Describe(TypeBuilder<NpcWalkerCache>& type) {
    type.Base<Behaviour>();
    type.State("Walkers", &NpcWalkerCache::Walkers);
    type.Method("Collect", &NpcWalkerCache::Collect);
    type.Method("LookHere", &NpcWalkerCache::LookHere);
}

// Replaces the list with the walkers found now; those that appear later are missing until the next
// call.
void NpcWalkerCache::Collect() { Walkers = Scene::FindObjectsOfType<NpcWalker>(); }

void NpcWalkerCache::LookHere() {
    if (Walkers.empty()) Collect();
    for (const auto& walker : Walkers) {
        // Replaces whatever target the walker had, including the default from NpcWalker::Start.
        if (walker) walker->LookTarget = GetTransform();
    }
}

void NpcWalkerCache::OnDrawGizmos() { DrawMarker(*this, kLookIcon); }

void CarrierWalkerSpawn::Describe(TypeBuilder<CarrierWalkerSpawn>& type) {
    type.Base<Behaviour>();
    type.Field("Brush", &CarrierWalkerSpawn::Brush);
    type.Field("Carrier", &CarrierWalkerSpawn::Carrier);
    type.Method("PlaceCarrier", &CarrierWalkerSpawn::PlaceCarrier);
}

void CarrierWalkerSpawn::PlaceCarrier() {
    if (!Carrier) return;
    NavBrushComponent& brush = *Brush;  // an unset one fails here, before the move report is open
    // Begin and End must stay paired, so nothing may return between them.
    MoveReport::Begin(Carrier->GetGameObject());
    Carrier->PlaceOn(brush, GetTransform().Rotation());
    MoveReport::End();
}

void CarrierWalkerSpawn::Start() {
    if (!Carrier) Carrier = Scene::FindObjectOfType<CarrierWalker>();
    if (!Carrier) Log::Warning("The scene has no carrier to place", this);
}

void CarrierWalkerSpawn::OnDrawGizmos() { DrawMarker(*this, kSpawnIcon, Brush); }

void WalkToPoint::Describe(TypeBuilder<WalkToPoint>& type) {
    type.Base<Behaviour>();
    type.Field("Brush", &WalkToPoint::Brush);
    type.State("TapControl", &WalkToPoint::TapControl);
    type.State("Active", &WalkToPoint::Active);
    type.Method("Walk", &WalkToPoint::Walk);
}

// Taps are switched off before the walk is requested, and Active lets Update switch them on again.
void WalkToPoint::Walk() {
    Log::Info(Format("Walking the player to {}", this), this);
    TapControl->set_WalkEnabled(0);
    TapControl->WalkTo(Brush);
    Active = true;
}

void WalkToPoint::Start() {
    if (!Brush) Brush = GetComponent<NavBrushComponent>();
    // Comes before get_PlayerObject, which may not have the player until this call.
    LevelController::get_Instance()->FindPlayerObject();
    TapControl = LevelController::get_PlayerObject()->GetComponent<TapToWalk>();
}

void WalkToPoint::Update() {
    if (!Active) return;
    const auto& request = TapControl->Request;
    // Checked first, so that taps return on arrival even if the latest request ended with an empty
    // path.
    if (TapControl->GetComponent<Walker>()->CurrentBrush == Brush) {
        TapControl->set_WalkEnabled(1);
        Active = false;
    } else if (request && request->State == NavPathRequestState::Done && request->Path.empty()) {
        // Done with an empty path means that no route was open, so it asks again. A request still
        // in the queue, or one that found a route, is left alone.
        TapControl->WalkTo(Brush);
    }
}

void WalkToPoint::OnDrawGizmos() { DrawMarker(*this, kWalkIcon, Brush); }

}  // namespace game
