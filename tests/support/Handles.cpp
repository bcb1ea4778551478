/*
 * Works cranks, dials, sliders and docking pieces the way a finger would. A HandleGrip looks for a
 * point of the handle that the camera sees, presses there and waits for the handle to take hold;
 * drags then move that world point along an arc or a line, projected onto the screen frame by
 * frame. The three free functions wrap one whole drag, and move only if the grip holds. The grip
 * must be let go at the end, which also waits for the handle to settle.
 */
#include "tests/support/Handles.h"

#include "engine/input/Camera.h"
#include "engine/physics/Physics.h"
#include "game/mechanisms/handles/AnimatedCrank.h"
#include "game/mechanisms/handles/CarrierDragHandle.h"
#include "game/mechanisms/handles/DialHandle.h"
#include "game/mechanisms/handles/DockingHandle.h"
#include "game/mechanisms/rotation/Rotator.h"
#include "game/mechanisms/touch/TouchInputManager.h"

namespace test {

using namespace engine;
using namespace game;

namespace {

constexpr float kDegreesPerSecond = 240;
constexpr float kUnitsPerSecond = 8;
constexpr float kShortestDrag = 0.25f;
constexpr float kLongerThanATap = 0.6f;  ///< over walkable ground, a finger reaches the handle only after this
constexpr float kLongerThanAFling = 0.3f;
constexpr float kGripRings[] = {0.7f, 0.9f, 0.45f};  ///< shares of the collider's radius, best first
constexpr int kGripsPerRing = 16;

// Handles of a rotator are matched by the object they move, so they may sit anywhere in the scene,
// and they come first. Otherwise the first enabled target that accepts drags, on the object or
// below it, is taken.
Ref<TouchTarget> FindHandle(GameObject& object) {
    for (const Ref<RotatorHandle>& handle : Scene::FindObjectsOfType<RotatorHandle>()) {
        if (handle->GetMovingObject() == &object) return handle;
    }
    for (const Ref<TouchTarget>& target : object.GetComponentsInChildren<TouchTarget>()) {
        if (target->AcceptsDrags && target->IsEnabled()) return target;
    }
    throw ArgumentError(Format("{} has no handle", object));
}

Vector3 ViewDirection() { return Camera::Main()->GetTransform().Forward(); }

template <class Move>
testing::AssertionResult Play(Stage& stage, std::string_view name, Move move) {
    HandleGrip grip(stage, name);
    const testing::AssertionResult held = grip.IsHolding();
    if (held) move(grip);
    // Let go even if the handle was never held, since the finger may be down all the same.
    grip.LetGo();
    return held;
}

void SlideBriskly(HandleGrip& grip, const Vector3& offset) {
    // An offset of 2 units takes 0.25 + 2 / 8 = 0.5 s.
    grip.Slide(offset, kShortestDrag + offset.Magnitude() / kUnitsPerSecond);
}

}  // namespace

testing::AssertionResult TurnHandle(Stage& stage, std::string_view name, float degrees) {
    const float seconds = kShortestDrag + Mathf::Abs(degrees) / kDegreesPerSecond;
    return Play(stage, name, [&](HandleGrip& grip) { grip.Turn(degrees, seconds); });
}

testing::AssertionResult SlideHandle(Stage& stage, std::string_view name, const Vector3& offset) {
    return Play(stage, name, [&](HandleGrip& grip) { SlideBriskly(grip, offset); });
}

testing::AssertionResult SlideHandleTo(Stage& stage, std::string_view name, std::string_view destination) {
    // The goal is read before the press, the handle's position only once it is held.
    const Vector3 goal = stage.PositionOf(destination);
    return Play(stage, name, [&](HandleGrip& grip) { SlideBriskly(grip, goal - grip.HandlePosition()); });
}

HandleGrip::HandleGrip(Stage& stage, std::string_view name) : stage_(stage) {
    stage_.Step();
    handle_ = FindHandle(stage.Find(name));
    finger_ = FindGrip();
    // Without a visible point nothing is pressed. The constructor reports neither this nor a
    // refused press, so callers have to ask IsHolding.
    if (!finger_) return;
    stage_.Press(stage_.ScreenPoint(*finger_));
    stage_.WaitUntil([this] { return static_cast<bool>(IsHolding()); }, kLongerThanATap);
}

testing::AssertionResult HandleGrip::IsHolding() const {
    if (!finger_) return testing::AssertionFailure() << "no finger is on " << handle_->GetPath();

    const auto& touches = Scene::FindObjectOfType<TouchInputManager>()->Touches;
    bool held = !touches.empty() && touches.begin()->second->Target == &handle_->GetGameObject();
    // For these handles being the target of the touch is not enough, they must also have begun to
    // be held. Carriers are exempt and count as held once touched.
    if (handle_.As<DragHandle>() && !handle_.As<CarrierDragHandle>()) held = held && handle_.As<DragHandle>()->IsHeld;
    if (const Ref<DialHandle> dial = handle_.As<DialHandle>()) held = held && dial->CanInteract();
    return held ? testing::AssertionSuccess() : testing::AssertionFailure() << handle_->GetPath() << " is not held";
}

void HandleGrip::Turn(float degrees, float seconds) {
    const Vector3 centre = TurningCentre();
    const Vector3 axis = TurningAxis();
    const Vector3 arm = finger_.value() - centre;
    // The arm is turned from its starting position each time, so halfway through 90 degrees it
    // stands at 45, and turns beyond 360 degrees work as well. Centre and axis are fixed before
    // the drag, as the handle moves during it.
    MoveAlong([&](float progress) { return centre + Quaternion::AngleAxis(degrees * progress, axis) * arm; }, seconds);
}

void HandleGrip::Slide(const Vector3& offset, float seconds) {
    // A docking piece centres itself under the finger.
    const Vector3 from = finger_.value();
    // With the finger at x = 0.3, the handle at 0 and an offset of 2, a docking piece needs the
    // finger at 2, while other handles need it at 2.3.
    const Vector3 to = (handle_.As<DockingHandle>() ? HandlePosition() : from) + offset;
    MoveAlong([&](float progress) { return Vector3::Lerp(from, to, progress); }, seconds);
}

void HandleGrip::Lift() {
    if (finger_) stage_.Release(stage_.ScreenPoint(*finger_));
    // Marks the finger as up, so that LetGo after Lift neither rests nor releases again, but still
    // waits for the handle.
    finger_.reset();
}

void HandleGrip::LetGo() {
    if (finger_) stage_.Wait(kLongerThanAFling);
    Lift();
    if (const Ref<DragHandle> handle = handle_.As<DragHandle>()) {
        // A handle that has ceased to exist counts as settled. A timeout fails the test without
        // ending it.
        EXPECT_TRUE(stage_.WaitUntil([&] { return !handle || !handle->IsSettling; })) << "the handle never settles";
    }
    stage_.Step(2);
}

Vector3 HandleGrip::HandlePosition() const { return handle_->GetTransform().Position(); }

std::optional<Vector3> HandleGrip::FindGrip() const {
    const Bounds bounds = handle_->GetComponent<Collider>()->WorldBounds();
    const Ref<Rotator> rotator = FindRotator();
    // The ring of possible grips lies in the plane in which the handle turns, or else faces the
    // viewer.
    const Vector3 normal = rotator ? rotator->WorldAxis() : ViewDirection();

    // What turns cannot be led by a finger on its axis.
    const bool turns = rotator || handle_.As<AnimatedCrank>();
    // The cross product with the axis gives the distance of the centre from it. At 0.2 units, say,
    // the finger would have hardly any arm to turn, so a point on the ring is sought instead.
    const bool isOnAxis = turns && Vector3::Cross(normal, bounds.center - TurningCentre()).Magnitude() < 0.5f;
    if (!isOnAxis && IsInPlainView(bounds.center)) return bounds.center;

    const Vector3 spoke = Vector3::Perpendicular(normal);
    // Half the extent of the bounds along the spoke: a size of (4, 1, 4) and a spoke along x give
    // 2, and the first ring then lies at 1.4.
    const float radius = Vector3::Dot(bounds.size, Vector3::Abs(spoke)) / 2;
    for (const float ring : kGripRings) {
        for (int i = 0; i < kGripsPerRing; ++i) {
            // Sixteen points per ring are 22.5 degrees apart.
            const Quaternion turn = Quaternion::AngleAxis(360.0f * static_cast<float>(i) / kGripsPerRing, normal);
            const Vector3 point = bounds.center + turn * spoke * (radius * ring);
            if (IsInPlainView(point)) return point;
        }
    }
    return {};
}

bool HandleGrip::IsInPlainView(const Vector3& point) const {
    const Camera& camera = *Camera::Main();
    const Vector3 viewport = camera.WorldToViewportPoint(point);
    if (viewport.x < 0 || viewport.x > 1 || viewport.y < 0 || viewport.y > 1) return false;

    const int pickLayer = Scene::FindObjectOfType<TouchInputManager>()->PickLayer;
    const Ray ray = camera.ScreenPointToRay(stage_.ScreenPoint(point));
    // The hits are taken in the order given, and the first that matters decides. Targets that are
    // disabled or take no drags are looked through; a collider without a target, or another
    // handle, hides this one.
    for (const RaycastHit& hit : Physics::RaycastAll(ray, Mathf::kInfinity, 1 << pickLayer)) {
        const Ref<TouchTarget> target = hit.Collider->GetComponent<TouchTarget>();
        if (target == handle_) return true;
        if (!target || (target->Enabled && target->AcceptsDrags)) return false;
    }
    return false;
}

Ref<Rotator> HandleGrip::FindRotator() const {
    const Ref<RotatorHandle> handle = handle_.As<RotatorHandle>();
    return handle ? handle->Rotator : nullptr;
}

Vector3 HandleGrip::TurningCentre() const {
    if (const Ref<DialHandle> dial = handle_.As<DialHandle>()) return dial->GetPivot();
    return FindRotator() ? FindRotator()->GetTransform().Position() : HandlePosition();
}

// Only a crank follows the finger through space; the others measure its sweep on the screen.
Vector3 HandleGrip::TurningAxis() const {
    // Without a rotator the finger circles around the line of sight.
    if (!FindRotator()) return ViewDirection();
    const Vector3 axis = FindRotator()->WorldAxis();
    if (!handle_.As<DialHandle>()) return axis;
    // Picks the side of the line of sight that the rotator's axis leans to, so positive degrees
    // keep their sense. If the dot product is -0.8, the axis points at the viewer and the
    // direction is reversed.
    return Vector3::Dot(axis, ViewDirection()) > 0 ? ViewDirection() : -ViewDirection();
}

void HandleGrip::MoveAlong(const std::function<Vector3(float)>& path, float seconds) {
    // Half a second at 60 frames a second makes 30 moves. There is at least one, so even a drag of
    // no duration reaches its end.
    const int frames = Mathf::Max(1, Mathf::RoundToInt(seconds / Time::UnscaledDelta()));
    for (int frame = 1; frame <= frames; ++frame) {
        finger_ = path(static_cast<float>(frame) / static_cast<float>(frames));
        stage_.Move(stage_.ScreenPoint(*finger_));
    }
}

}  // namespace test
