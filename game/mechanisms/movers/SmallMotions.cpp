/*
 * Holds three independent behaviours: a steady spin, a clip time that follows an object's
 * position, and a trigger volume that shifts the drag handles entering it.
 */
#include "game/mechanisms/movers/SmallMotions.h"

#include "engine/Scripting.h"
#include "engine/animation/Animation.h"
#include "engine/physics/Collider.h"
#include "game/mechanisms/handles/DragHandle.h"

namespace game {

using namespace engine;

namespace {

constexpr float kNominalFrameRate = 60;

}  // namespace

void ConstantSpinner::Describe(TypeBuilder<ConstantSpinner>& type) {
    type.Base<Behaviour>();
    type.Field("Target", &ConstantSpinner::Target);
    type.Field("EulerPerFrame", &ConstantSpinner::EulerPerFrame);
    type.Field("AroundAxis", &ConstantSpinner::AroundAxis);
    type.Field("Axis", &ConstantSpinner::Axis);
    type.Field("DegreesPerFrame", &ConstantSpinner::DegreesPerFrame);
}

void ConstantSpinner::Start() {
    if (!Target) Target = GetTransform();
}

void ConstantSpinner::Update() {
    // Scales by real time: at 30 frames a second this is 2, so 3 degrees per frame become 6 in one
    // update and the speed stays the same.
    const float frames = Time::Delta() * kNominalFrameRate;
    if (AroundAxis) {
        // The pivot is the target's own position, so it turns in place.
        Target->RotateAround(Target->Position(), Axis, frames * DegreesPerFrame);
    } else {
        Target->Rotate(EulerPerFrame * frames);
    }
}

void AnimationScrubber::Describe(TypeBuilder<AnimationScrubber>& type) {
    type.Base<Behaviour>();
    type.Field("Animations", &AnimationScrubber::Animations);
    type.Field("TimePerUnit", &AnimationScrubber::TimePerUnit);
}

void AnimationScrubber::Update() {
    for (const Ref<Animation>& animation : Animations) {
        // Set outright and not added up, so moving the object back rewinds the clip. With the
        // default scale, an x of 5 gives a time of 0.5.
        animation->GetState(kClip)->Time = animation->GetTransform().Position().x * TimePerUnit;
    }
}

void DirectionVector::Describe(TypeBuilder<DirectionVector>& type) {
    type.Base<Behaviour>();
    type.Field("Distance", &DirectionVector::Distance);
    type.Method("LogMarker", &DirectionVector::LogMarker);
}

void DirectionVector::LogMarker() { Log::Info("Push volume touched"); }

void DirectionVector::OnTriggerEnter(Collider& other) {
    LogMarker();
    const Ref<DragHandle> handle = other.GetComponent<DragHandle>();
    // Other colliders only log the marker.
    if (!handle) return;
    handle->Settle();
    // Direction is not of unit length: a Distance of 2 shifts by 2, -2 and 2, about 3.46 units in
    // all.
    handle->GetTransform().Translate(Offset(Distance));
    LogMarker();
}

}  // namespace game
