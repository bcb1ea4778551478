/*
 * Each frame puts the piece at its target, so a grab, a drag or a drop works by changing that
 * target. The distance along the view is measured once at the start; dragging takes the lift off
 * it and docking restores it. Taking hold frees the current dock and a drop may claim another,
 * which keeps the occupied flags in step. The same update refuses new grabs while the player is on
 * the piece or about to be.
 */
#include "game/mechanisms/handles/DockingHandle.h"

#include <algorithm>

#include "engine/Scripting.h"
#include "engine/input/Camera.h"
#include "game/navigation/brushes/NavBrushComponent.h"
#include "game/navigation/walkers/PlayerCharacter.h"

namespace game {

using namespace engine;

namespace {

constexpr float kLift = 10;  ///< toward the camera, so that a carried piece passes in front of the level
constexpr float kDockReachSquared = 2;

}  // namespace

void DockPoint::Describe(TypeBuilder<DockPoint>& type) {
    type.Base<Behaviour>();
    type.Field("Occupied", &DockPoint::Occupied);
}

void DockingHandle::Describe(TypeBuilder<DockingHandle>& type) {
    type.Base<DragHandle>();
    type.Field("Indicator", &DockingHandle::Indicator);
    type.Field("CurrentDock", &DockingHandle::CurrentDock);
    type.State("Depth", &DockingHandle::Depth);
    type.State("Target", &DockingHandle::Target);
    type.State("DockPoints", &DockingHandle::DockPoints);
    type.State("OwnBrushes", &DockingHandle::OwnBrushes);
    type.State("Player", &DockingHandle::Player);
    type.State("Usable", &DockingHandle::Usable);
    type.Property("IsPlayerOnIt", &DockingHandle::IsPlayerOnIt);
}

bool DockingHandle::IsPlayerOnIt() const {
    if (!Player) return false;
    return std::any_of(OwnBrushes.begin(), OwnBrushes.end(), [this](const Ref<NavBrushComponent>& brush) {
        return brush && (brush == Player->get_CurrentBrush() || brush == Player->GetUpcomingBrush());
    });
}

void DockingHandle::BeginDrag(const Vector3& screenPoint) {
    if (!Usable) return;
    DragHandle::BeginDrag(screenPoint);
    Target = GetTransform().Position();
    Indicator->SetActive(true);
    // Freed at the grab, so that the piece can be dropped back on the dock that it has just left.
    if (CurrentDock) CurrentDock->Occupied = false;
    CurrentDock = nullptr;
}

void DockingHandle::Drag(const Vector3& screenPoint, const Vector3& /*screenDelta*/) {
    if (!Usable) return;
    // A finger that was refused takes hold once the player has stepped off.
    if (!IsHeld) BeginDrag(screenPoint);
    Target = Camera::Main()->ScreenToWorldPoint(screenPoint.WithZ(Depth - kLift));
}

void DockingHandle::EndDrag() {
    // A held piece is let go even with the player heading for it, or its move report would stay open.
    if (!Usable && !IsHeld) return;
    // Nothing is left to spring, so the piece settles within this call: `Settle` clears the flag
    // again and closes the move report.
    IsSettling = true;
    IsHeld = false;
    DockIfInReach();
    Settle();
}

void DockingHandle::Start() {
    Target = GetTransform().Position();
    const Transform& camera = Camera::Main()->GetTransform();
    Depth = Vector3::Dot(Target - camera.Position(), camera.Forward());
    DockPoints = Scene::FindObjectsOfType<DockPoint>();
    if (CurrentDock) CurrentDock->Occupied = true;
    OwnBrushes = GetComponentsInChildren<NavBrushComponent>();
    Player = Scene::FindObjectOfType<PlayerCharacter>();
}

void DockingHandle::Update() {
    Usable = !IsPlayerOnIt();
    GetTransform().SetPosition(Target);
}

void DockingHandle::DockIfInReach() {
    const Transform& camera = Camera::Main()->GetTransform();
    const Vector3 view = camera.Forward();
    // Comparing across the view only leaves out the lift, which alone exceeds the reach.
    const Vector3 dropped = Vector3::ProjectOnPlane(Target, view);
    for (const Ref<DockPoint>& dock : DockPoints) {
        if (!dock || dock->Occupied) continue;
        const Vector3 berth = Vector3::ProjectOnPlane(dock->GetTransform().Position(), view);
        // The first free dock within about 1.4 units wins, not the nearest.
        if ((berth - dropped).SqrMagnitude() >= kDockReachSquared) continue;

        // `berth` has no part along the view, so this supplies it: with the camera at -30 and a
        // `Depth` of 40 the piece lands at 10.
        Target = berth + view * (Vector3::Dot(camera.Position(), view) + Depth);
        CurrentDock = dock;
        dock->Occupied = true;
        Indicator->SetActive(false);
        return;
    }
}

}  // namespace game
