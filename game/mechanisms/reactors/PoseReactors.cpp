/*
 * Derives a scale, a flag or an active state from where objects stand or how they are turned, anew
 * in each frame.
 */
#include "game/mechanisms/reactors/PoseReactors.h"

#include "engine/Scripting.h"
#include "game/mechanisms/handles/TrackHandle.h"

namespace game {

using namespace engine;

namespace {

constexpr float kUprightDegrees = 50;

}  // namespace

void ProjectionScaler::Describe(TypeBuilder<ProjectionScaler>& type) {
    type.Base<Behaviour>();
    type.Field("Direction", &ProjectionScaler::Direction);
    type.Field("Offset", &ProjectionScaler::Offset);
    type.Field("Source", &ProjectionScaler::Source);
    type.Field("Target", &ProjectionScaler::Target);
    type.Field("Factor", &ProjectionScaler::Factor);
    type.State("BaseScale", &ProjectionScaler::BaseScale);
}

// Kept from the start because `Update` overwrites the scale; growing from the current one would
// compound.
void ProjectionScaler::Start() { BaseScale = Target->LocalScale(); }

void ProjectionScaler::Update() {
    // `Direction` is not normalized, so its length multiplies the growth. With 3 along it, an
    // offset of 1 and a factor of 0.5, the scale doubles.
    const float along = Vector3::Dot(Direction, Source->LocalPosition());
    Target->SetLocalScale(BaseScale * ((along - Offset) * Factor + 1));
}

void TrackPositionSensor::Describe(TypeBuilder<TrackPositionSensor>& type) {
    type.Base<Behaviour>();
    type.Field("Track", &TrackPositionSensor::Track);
    type.State("IsActive", &TrackPositionSensor::IsActive);
}

void TrackPositionSensor::Update() {
    // Being idle is required so that a track sliding past does not count.
    IsActive = Track->get_IsIdle() && Track->GetTransform().Position() == GetTransform().Position();
}

void UprightActivator::Describe(TypeBuilder<UprightActivator>& type) {
    type.Base<Behaviour>();
    type.Field("Target", &UprightActivator::Target);
}

void UprightActivator::Update() {
    // A target standing straight up is 45 degrees from the reference and stays active; one lying
    // on its side along X is 90 away and does not.
    Target->SetActive(Vector3::Angle(Target->GetTransform().Up(), Reference) <= kUprightDegrees);
}

}  // namespace game
