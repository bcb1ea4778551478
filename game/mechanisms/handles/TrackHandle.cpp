/*
 * Slides a piece along one or more axes of its parent's space, between limits that are set
 * directly or taken from markers. A drag only chooses a target and a snap point; the frame update
 * moves the piece toward them at a limited speed and samples its velocity. A release hands
 * position and velocity to one snapper per moving axis, and these are stepped each frame until
 * they have all settled. A lock on the mechanism refuses new grabs and ends a drag that is under
 * way.
 */
#include "game/mechanisms/handles/TrackHandle.h"

#include "engine/Scripting.h"
#include "engine/input/Camera.h"
#include "engine/math/Plane.h"
#include "engine/physics/Collider.h"
#include "game/flow/support/DebugLog.h"
#include "game/mechanisms/Grid.h"
#include "game/mechanisms/handles/LockClips.h"
#include "game/mechanisms/rotation/DraggableMechanism.h"
#include "game/mechanisms/sound/MechanismSound.h"
#include "game/navigation/walkers/Walker.h"

namespace game {

using namespace engine;

namespace {

constexpr int kAxisCount = 3;
constexpr float kMarkerGrid = 0.25f;
constexpr float kMagnetRadius = 0.1f;
constexpr float kWalkerClearance = 1;

// Limits, targets and snap points are all kept in the parent's space, like `LocalPosition`;
// without a parent that is the world's.
Vector3 InParentSpace(const Transform& transform, const Vector3& world) {
    return transform.Parent() ? transform.Parent()->InverseTransformPoint(world) : world;
}

Vector3 FromParentSpace(const Transform& transform, const Vector3& local) {
    return transform.Parent() ? transform.Parent()->TransformPoint(local) : local;
}

/// Whether `point` is in the tube that reaches from just behind `start` to just beyond the end of the move.
bool IsInTheWay(const Vector3& point, const Vector3& start, const Vector3& move) {
    const Vector3 direction = move.Normalized();
    const float along = Vector3::Dot(direction, point - start);
    // A move of 2 units catches walkers from -1 to 3 along it, both ends excluded.
    if (along <= -kWalkerClearance || along >= move.Magnitude() + kWalkerClearance) return false;
    return (point - start - direction * along).SqrMagnitude() < kWalkerClearance * kWalkerClearance;
}

}  // namespace

void TrackHandle::Describe(TypeBuilder<TrackHandle>& type) {
    type.Base<DragHandle>();
    type.Field("MoveX", &TrackHandle::MoveX);
    type.Field("MoveY", &TrackHandle::MoveY);
    type.Field("MoveZ", &TrackHandle::MoveZ);
    type.Field("MinX", &TrackHandle::MinX);
    type.Field("MaxX", &TrackHandle::MaxX);
    type.Field("MinY", &TrackHandle::MinY);
    type.Field("MaxY", &TrackHandle::MaxY);
    type.Field("MinZ", &TrackHandle::MinZ);
    type.Field("MaxZ", &TrackHandle::MaxZ);
    type.Field("LimitMarkers", &TrackHandle::LimitMarkers);
    type.Field("AvoidWalkers", &TrackHandle::AvoidWalkers);
    type.Field("NoBounce", &TrackHandle::NoBounce);
    type.Field("MaxSpeed", &TrackHandle::MaxSpeed);
    type.State("VelocityTracker", &TrackHandle::VelocityTracker);
    type.State("SnapX", &TrackHandle::SnapX);
    type.State("SnapY", &TrackHandle::SnapY);
    type.State("SnapZ", &TrackHandle::SnapZ);
    type.State("StartLocal", &TrackHandle::StartLocal);
    type.State("Target", &TrackHandle::Target);
    type.State("SnapPoint", &TrackHandle::SnapPoint);
    type.State("GrabOffset", &TrackHandle::GrabOffset);
    type.State("Walkers", &TrackHandle::Walkers);
    type.State("Boxes", &TrackHandle::Boxes);
    type.State("IsUnlocked", &TrackHandle::IsUnlocked);
    type.State("Sound", &TrackHandle::Sound);
    type.State("LastNormalized", &TrackHandle::LastNormalized);
    type.Property("IsAtMin", &TrackHandle::get_IsAtMin);
    type.Method("InitLimits", &TrackHandle::InitLimits);
}

// Compares exactly, so a piece that is merely close to its lower end does not count.
bool TrackHandle::get_IsAtMin() const { return GetTransform().LocalPosition()[MainAxis()] == Lower()[MainAxis()]; }

void TrackHandle::InitLimits() {
    StartLocal = Target = SnapPoint = GetTransform().LocalPosition();
    if (AvoidWalkers) {
        Boxes = GetComponentsInChildren<BoxCollider>();
        Walkers = Scene::FindObjectsOfType<Walker>();
    }
    if (!LimitMarkers.empty()) TakeLimitsFromMarkers();
}

// Tests the whole path in world space, from the piece and from each of its boxes, so a fast finger
// cannot carry the piece past a walker between two frames' targets.
bool TrackHandle::WouldHitWalker(const Vector3& move) const {
    for (const Ref<Walker>& walker : Walkers) {
        if (!walker || !walker->GetGameObject().IsActiveInHierarchy()) continue;  // one put away stands nowhere
        const Vector3 position = walker->GetTransform().Position();
        bool hit = IsInTheWay(position, GetTransform().Position(), move);
        for (const Ref<BoxCollider>& box : Boxes) {
            hit = hit || (box && IsInTheWay(position, box->GetTransform().Position(), move));
        }
        if (hit) {
            DebugLog::Log("A walker is in the track's way");
            return true;
        }
    }
    return false;
}

void TrackHandle::BeginDrag(const Vector3& screenPoint) {
    if (IsLocked()) return;
    // Read before the base marks the handle as held. A piece caught while it is still springing is
    // not announced to the sound as a new grab.
    const bool wasIdle = get_IsIdle();
    DragHandle::BeginDrag(screenPoint);
    if (Sound) Sound->ApplyPresetUnlessConfigured(SoundPresetId::Track);

    StartLocal = Target = SnapPoint = GetTransform().LocalPosition();
    // Keeps the piece from jumping under the finger: with the piece at x 300 and the finger at 320
    // the offset is -20, so a finger at 350 aims at 330.
    GrabOffset = Camera::Main()->WorldToScreenPoint(GetTransform().Position()) - screenPoint;
    VelocityTracker.Reset();
    if (wasIdle) UpdateSound(true);
}

void TrackHandle::Drag(const Vector3& screenPoint, const Vector3& /*screenDelta*/) {
    const Transform& transform = GetTransform();
    if (IsLocked()) {
        SnapPoint = transform.LocalPosition();
        return;
    }
    // A finger that was refused takes hold once the lock has gone.
    if (!IsHeld) BeginDrag(screenPoint);

    // If the ray misses the plane or a walker is in the way, the last accepted target stands and
    // the piece stays bound for it.
    if (const std::optional<Vector3> point = TrackPointUnder(screenPoint + GrabOffset)) {
        const Vector3 move = FromParentSpace(transform, *point) - transform.Position();
        if (!AvoidWalkers || !WouldHitWalker(move)) Target = *point;
    }
    // The magnet pulls along the track only: the coordinates that the track keeps are not on the grid.
    const Vector3 rounded = Grid::Round(Target);
    SnapPoint = Target;
    for (int axis = 0; axis < kAxisCount; ++axis) {
        if (MovesOn(axis)) SnapPoint[axis] = rounded[axis];
    }
}

void TrackHandle::EndDrag() {
    DragHandle::EndDrag();
    VelocityTracker.Update(0);
    for (int axis = 0; axis < kAxisCount; ++axis) {
        if (!MovesOn(axis)) continue;
        SnapValue& snapper = Snapper(axis);
        // `ComputeTarget` takes no arguments, so the position, release velocity and limits have to
        // be in place before it is called.
        snapper.Value = GetTransform().LocalPosition()[axis];
        snapper.Velocity = VelocityTracker.get_Velocity()[axis];
        snapper.Min = Lower()[axis];
        snapper.Max = Upper()[axis];
        snapper.ComputeTarget();
        if (NoBounce) snapper.NoBounce();
    }
}

void TrackHandle::Start() {
    Sound = GetComponent<MechanismSound>();
    InitLimits();
}

void TrackHandle::Update() {
    if (IsHeld) {
        FollowTarget();
        GlowOn();
    } else {
        GlowFadeOut();
    }
    if (IsSettling) SpringToRest();
    // Checked after the movement: a piece that is locked while held gets its last step, is let go
    // here, and starts to spring in the next frame.
    UpdateLock();
    // A piece that came to rest above is idle by now, so the sound that was just stopped is not
    // fed again.
    if (!get_IsIdle()) UpdateSound(false);
}

// A piece without a mechanism is never locked.
bool TrackHandle::IsLocked() const {
    const Ref<DraggableMechanism> mechanism = get_Mechanism();
    return mechanism && !mechanism->CanInteract();
}

void TrackHandle::TakeLimitsFromMarkers() {
    // Starts inside out, so that the first marker sets both ends. With no markers the limits would
    // stay reversed, which is why the caller checks for an empty list.
    Vector3 lower = Vector3::One() * Mathf::kMaxFloat;
    Vector3 upper = -lower;
    for (const Ref<Transform>& marker : LimitMarkers) {
        const Vector3 position = InParentSpace(GetTransform(), marker->Position());
        lower = Vector3::Min(lower, position);
        upper = Vector3::Max(upper, position);
    }
    // Markers a little off the quarter grid still give limits on it: 1.9 becomes 2. The result
    // replaces the limits of all three axes, moving or not.
    lower = Grid::Round(lower, kMarkerGrid);
    upper = Grid::Round(upper, kMarkerGrid);
    MinX = lower.x;
    MinY = lower.y;
    MinZ = lower.z;
    MaxX = upper.x;
    MaxY = upper.y;
    MaxZ = upper.z;
}

std::optional<Vector3> TrackHandle::TrackPointUnder(const Vector3& screenPoint) const {
    const Transform& transform = GetTransform();
    // The plane has to contain the axes that the piece moves on: XY without Z, YZ for Z with Y,
    // and XZ for Z alone or with X.
    const Vector3 normal = !MoveZ ? Vector3::Forward() : MoveY ? Vector3::Right() : Vector3::Down();
    const Ray ray = Camera::Main()->ScreenPointToRay(screenPoint);
    float distance = 0;
    if (!Plane(transform.TransformDirection(normal), transform.Position()).Raycast(ray, distance)) return {};

    const Vector3 hit = InParentSpace(transform, ray.GetPoint(distance));
    // Starting from the current position keeps the other axes as they are. On an X track from 0 to
    // 4, a piece at (1, 0, 0) and a hit at (5.2, 1.7, 0) give (4, 0, 0).
    Vector3 point = transform.LocalPosition();
    for (int axis = 0; axis < kAxisCount; ++axis) {
        if (MovesOn(axis)) point[axis] = Mathf::Clamp(hit[axis], Lower()[axis], Upper()[axis]);
    }
    return point;
}

void TrackHandle::FollowTarget() {
    Vector3 position = GetTransform().LocalPosition();
    Vector3 step = Target - position;
    for (int axis = 0; axis < kAxisCount; ++axis) {
        if (!MovesOn(axis)) step[axis] = 0;
    }
    // At a speed of 10 and a frame of 0.02 seconds the piece covers at most 0.2, however far ahead
    // the finger is.
    const float reach = MaxSpeed * Time::Delta();
    const bool caughtUp = step.Magnitude() <= reach;
    position += Vector3::ClampMagnitude(step, reach);
    // With a snap point of 2, a piece that reaches 2.07 is put on 2, while one that reaches 2.15
    // stays with the finger.
    if (Vector3::Distance(position, SnapPoint) < kMagnetRadius) position = SnapPoint;
    GetTransform().SetLocalPosition(position);
    // The run up to a finger that took hold late is not the finger's own speed.
    if (IsCatchingUp && caughtUp) {
        IsCatchingUp = false;
        VelocityTracker.Reset();
    }
    // Added after any reset, so that the new series begins where the piece caught up.
    VelocityTracker.AddSample(Time::Now(), position);
}

void TrackHandle::SpringToRest() {
    Vector3 position = GetTransform().LocalPosition();
    for (int axis = 0; axis < kAxisCount; ++axis) {
        if (MovesOn(axis)) position[axis] = Snapper(axis).Update();
    }
    GetTransform().SetLocalPosition(position);
    // Axes that the track does not move on are not stepped above, so their snappers must already
    // be settled, or the piece would never come to rest.
    if (!SnapX.IsSettled || !SnapY.IsSettled || !SnapZ.IsSettled) return;

    // A negative value means that there is no earlier position to compare with; the next grab
    // starts from its own.
    LastNormalized = -1;
    Settle();
    if (Sound) Sound->Stop();
}

void TrackHandle::UpdateLock() {
    const bool unlocked = !IsLocked();
    if (!unlocked && IsHeld) CancelDrag();
    // The clips play on a change only, not in each frame that the lock lasts.
    if (unlocked == IsUnlocked) return;

    IsUnlocked = unlocked;
    LockClips::PlayAnimations(GetGameObject(), unlocked ? LockClips::kUnlock : LockClips::kLock);
}

void TrackHandle::UpdateSound(bool grab) {
    if (!Sound) return;
    const int axis = MainAxis();
    const float range = MovesOn(axis) ? Upper()[axis] - Lower()[axis] : 0;
    // With limits of -1 and 3, a piece at 1 has a range of 4 and a value of 0.5. A track of no
    // length gives 0 instead of dividing by zero.
    const float value = range != 0 ? (GetTransform().LocalPosition()[axis] - Lower()[axis]) / range : 0;
    // The first report after a rest compares the value with itself and so gives direction 0.
    if (LastNormalized < 0) LastNormalized = value;

    const int direction = value > LastNormalized ? 1 : value < LastNormalized ? -1 : 0;
    Sound->OnTrackMoved(direction, Mathf::ToInt(range), grab, value);
    LastNormalized = value;
}

}  // namespace game
