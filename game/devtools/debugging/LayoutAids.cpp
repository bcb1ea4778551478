/*
 * Holds three independent scene helpers: one switches off its parent outside debug builds, one
 * drags its object with the left mouse button, and one lifts listed objects apart and restores
 * them. The dragger measures from the position that `Start` records, and `Restore` depends on the
 * positions that `Spread` saved.
 */
#include "game/devtools/debugging/LayoutAids.h"

#include "engine/Scripting.h"
#include "engine/input/Input.h"

namespace game {

using namespace engine;

void DebugOnlyParent::Describe(TypeBuilder<DebugOnlyParent>& type) { type.Base<Behaviour>(); }

void DebugOnlyParent::Start() {
    // The object must have a parent.
    if (!Application::IsDebugBuild()) GetTransform().Parent()->GetGameObject().SetActive(false);
}

void MouseDragMover::Describe(TypeBuilder<MouseDragMover>& type) {
    type.Base<Behaviour>();
    type.State("Offset", &MouseDragMover::Offset);
    type.State("Origin", &MouseDragMover::Origin);
    type.State("PressPosition", &MouseDragMover::PressPosition);
    type.Field("Divisor", &MouseDragMover::Divisor);
    type.State("PressMouse", &MouseDragMover::PressMouse);
}

void MouseDragMover::Start() { Origin = GetTransform().Position(); }

void MouseDragMover::Update() {
    Transform& transform = GetTransform();
    if (Input::GetMouseButtonDown(MouseButton::Left)) {
        PressMouse = Input::MousePosition();
        PressPosition = transform.Position();
    }
    if (Input::GetMouseButton(MouseButton::Left)) {
        // Measured from the press, not from the last frame, so no error builds up. With `Divisor`
        // -50, a mouse move of (100, 0) shifts the object by (2, 0, -2). `Divisor` must not be 0.
        transform.SetPosition(PressPosition + DragPlaneOffset((Input::MousePosition() - PressMouse) / -Divisor));
        Offset = (transform.Position() - Origin).XY();
    }
    if (Input::GetMouseButtonUp(MouseButton::Left)) {
        // Doubling before rounding snaps to halves, counted from `Origin`: 1.3 becomes 2.6, then
        // 3, then 1.5.
        Offset = {Mathf::Round(Offset.x * 2) / 2, Mathf::Round(Offset.y * 2) / 2};
        transform.SetPosition(Origin + DragPlaneOffset(Offset));
    }
}

void ObjectSpreader::Describe(TypeBuilder<ObjectSpreader>& type) {
    type.Base<Behaviour>();
    type.Field("Spacing", &ObjectSpreader::Spacing);
    type.Field("Objects", &ObjectSpreader::Objects);
    type.Field("SavedPositions", &ObjectSpreader::SavedPositions);
    type.Field("IsSpread", &ObjectSpreader::IsSpread);
    type.Method("Spread", &ObjectSpreader::Spread);
    type.Method("Restore", &ObjectSpreader::Restore);
}

void ObjectSpreader::Spread() {
    Log::Info(Format("Spread: already spread {}, {} objects", IsSpread, Objects.size()), this);
    // A second call returns here, or the lifted positions would replace the saved ones.
    if (std::exchange(IsSpread, true) || Objects.empty()) return;
    SavedPositions.clear();
    Log::Info(Format("Spreading {} objects {} apart", Objects.size(), Spacing), this);
    // All positions are saved before any object moves, so an object listed twice is saved where it
    // stood both times.
    for (const Ref<GameObject>& object : Objects) SavedPositions.push_back(object->GetTransform().Position());
    for (std::size_t i = 0; i < Objects.size(); ++i) {
        Objects[i]->GetTransform().SetPosition(SavedPositions[i] +
                                               Vector3::Up() * (static_cast<float>(i + 1) * Spacing));
    }
}

void ObjectSpreader::Restore() {
    Log::Info(Format("Restore: spread {}", IsSpread), this);
    // Positions are matched by index, so `Objects` must keep its order and length after `Spread`.
    // With nothing saved, nothing moves.
    for (std::size_t i = 0; i < Objects.size() && !SavedPositions.empty(); ++i) {
        Objects[i]->GetTransform().SetPosition(At(SavedPositions, i));
    }
    IsSpread = false;
}

}  // namespace game
