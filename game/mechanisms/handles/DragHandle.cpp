#include "game/mechanisms/handles/DragHandle.h"

#include "engine/Scripting.h"
#include "engine/graphics/assets/Material.h"
#include "game/mechanisms/MoveReport.h"
#include "game/mechanisms/rotation/DraggableMechanism.h"
#include "game/mechanisms/touch/TouchRecord.h"
#include "game/presentation/materials/MaterialInstance.h"
#include "game/presentation/materials/ShaderProperties.h"

namespace game {

using namespace engine;

namespace {

constexpr float kGlowFadePerSecond = 2;

}  // namespace

void DragHandle::Describe(TypeBuilder<DragHandle>& type) {
    type.Base<TouchTarget>();
    type.Field("GlowTarget", &DragHandle::GlowTarget);
    type.Field("GlowTargets", &DragHandle::GlowTargets);
    type.Field("GlowProperty", &DragHandle::GlowProperty);
    type.State("IsSettling", &DragHandle::IsSettling);
    type.State("IsHeld", &DragHandle::IsHeld);
    type.State("Glow", &DragHandle::Glow);
    type.State("IsCatchingUp", &DragHandle::IsCatchingUp);
    type.Property("MovingObject", &DragHandle::GetMovingObject);
    type.Property("Mechanism", &DragHandle::get_Mechanism);
    type.Method("CancelDrag", &DragHandle::CancelDrag);
    type.Method("EndDrag", &DragHandle::EndDrag);
    type.Method("Settle", &DragHandle::Settle);
    type.Method("GlowOn", &DragHandle::GlowOn);
    type.Method("GlowFadeOut", &DragHandle::GlowFadeOut);
}

DragHandle::DragHandle() {
    AcceptsDrags = true;
    YieldsOnDrag = false;
    // A finger that comes down again soon after a tap counts as a later tap. Refused, it would go to the camera, which
    // keeps what it is given, so the drag that follows would pan the view instead of moving the handle.
    SingleTapOnly = false;
}

Ref<DraggableMechanism> DragHandle::get_Mechanism() const {
    const Ref<GameObject> moving = GetMovingObject();
    return moving ? moving->GetComponent<DraggableMechanism>() : nullptr;
}

void DragHandle::CancelDrag() { EndDrag(); }

void DragHandle::BeginDrag(const Vector3& /*screenPoint*/) {
    IsHeld = true;
    IsSettling = false;
    IsCatchingUp = false;
    if (OpensMoveReport()) MoveReport::Begin(*GetMovingObject());
    if (const Ref<DraggableMechanism> mechanism = get_Mechanism()) mechanism->BeginDrag();
}

void DragHandle::Drag(const Vector3& /*screenPoint*/, const Vector3& /*screenDelta*/) {}

void DragHandle::EndDrag() {
    IsSettling = true;
    IsHeld = false;
    if (const Ref<DraggableMechanism> mechanism = get_Mechanism()) mechanism->EndDrag();
}

void DragHandle::Settle() {
    IsSettling = false;
    MoveReport::End();
    if (const Ref<DraggableMechanism> mechanism = get_Mechanism()) mechanism->Settle();
}

void DragHandle::GlowOn() {
    if (Glow != 1) SetGlow(1);
}

void DragHandle::GlowFadeOut() {
    if (Glow != 0) SetGlow(Mathf::Max(Glow - kGlowFadePerSecond * Time::Delta(), 0.0f));
}

bool DragHandle::get_ShowsTouchIndicator() { return ShowsTouchIndicator && IsHeld; }

void DragHandle::OnTouchBegan(const TouchRecord& touch) {
    BeginDrag(Vector3::From(touch.StartPosition));
    // A tap that has turned into a drag arrives with some way already behind it. The handle makes that up at once, or
    // as fast as it may, and that run is no part of the speed that a release keeps.
    if (touch.Position != touch.StartPosition) {
        IsCatchingUp = IsHeld;
        Drag(Vector3::From(touch.Position), Vector3::From(touch.Position - touch.StartPosition));
    }
}

void DragHandle::OnTouchMoved(const TouchRecord& touch) {
    Drag(Vector3::From(touch.Position), Vector3::From(touch.Position - touch.PreviousPosition));
}

void DragHandle::OnTouchEnded(const TouchRecord& /*touch*/) {
    if (IsHeld) EndDrag();
}

void DragHandle::OnTouchCancelled(const TouchRecord& /*touch*/) {
    if (IsHeld) CancelDrag();
}

void DragHandle::SetGlow(float glow) {
    Glow = glow;
    if (GlowProperty.empty()) GlowProperty = EffectAmountProperty;
    const auto write = [this](const Ref<MaterialInstance>& target) {
        if (target) target->get_Material()->SetFloat(GlowProperty, Glow);
    };
    write(GlowTarget);
    for (const Ref<MaterialInstance>& target : GlowTargets) write(target);
}

}  // namespace game
