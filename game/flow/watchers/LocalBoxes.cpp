/*
 * Detects a target inside an oriented box and lets a group of such boxes switch one component.
 * Each trigger converts the target's position to its own space and passes the result to SetInside,
 * which starts the sequence only on entry. The group merely reads the IsInside flags that the
 * triggers keep.
 */
#include "game/flow/watchers/LocalBoxes.h"

#include <algorithm>

#include "engine/Scripting.h"
#include "engine/graphics/Gizmos.h"

namespace game {

using namespace engine;

namespace {

constexpr float kGizmoSize = 0.2f;

}  // namespace

void LocalBoxTrigger::Describe(TypeBuilder<LocalBoxTrigger>& type) {
    type.Base<Behaviour>();
    type.Field("Target", &LocalBoxTrigger::Target);
    type.Field("Size", &LocalBoxTrigger::Size);
    type.Field("Sequence", &LocalBoxTrigger::Sequence);
    type.Field("Latching", &LocalBoxTrigger::Latching);
    type.State("IsInside", &LocalBoxTrigger::IsInside);
    type.Method("SetInside", &LocalBoxTrigger::SetInside);
}

void LocalBoxTrigger::SetInside(bool inside) {
    if (!inside) {
        // A latching box ignores every exit, so its sequence cannot start a second time through
        // this method.
        if (!Latching) IsInside = false;
    } else if (!std::exchange(IsInside, true)) {
        Sequence.StartOn(*this);
    }
}

void LocalBoxTrigger::Update() {
    if (!Target) {
        Log::Warning(Format("There is no target for the box {}", this), GetGameObject());
        // Without a target IsInside keeps its last value, and the warning repeats on each update.
        return;
    }
    // In local space the box is axis-aligned, and Size is measured in local units. A Size.x of 1
    // accepts p.x strictly between -0.5 and 0.5; with an object scale of 2, that spans 2 world
    // units.
    const Vector3 p = GetTransform().InverseTransformPoint(Target->GetTransform().Position());
    SetInside(Mathf::Abs(p.x) < Size.x / 2 && Mathf::Abs(p.y) < Size.y / 2 && Mathf::Abs(p.z) < Size.z / 2);
}

void LocalBoxTrigger::OnDrawGizmos() {
    Gizmos::SetColor(IsInside ? Color::White() : Color::Cyan());
    Gizmos::DrawCube(GetTransform().Position(), Vector3::One() * kGizmoSize);
    if (!IsInside) return;
    // Set only after the marker is drawn: the marker uses world coordinates, while the outline
    // needs this matrix to turn and scale like the tested box.
    Gizmos::SetMatrix(GetTransform().LocalToWorldMatrix());
    Gizmos::DrawWireCube(Vector3::Zero(), Size);
}

void LocalBoxGroup::Describe(TypeBuilder<LocalBoxGroup>& type) {
    type.Base<Behaviour>();
    type.Field("Controlled", &LocalBoxGroup::Controlled);
    type.Field("Boxes", &LocalBoxGroup::Boxes);
}

void LocalBoxGroup::Update() {
    // An empty list gives false and so disables the component. Every entry must refer to a box;
    // only Controlled may be left empty.
    const bool any = std::any_of(Boxes.begin(), Boxes.end(), [](const auto& box) { return box->IsInside; });
    if (Controlled) Controlled->SetEnabled(any);
}

}  // namespace game
