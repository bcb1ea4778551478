/*
 * Copies the rotation and then the chosen position axes from Source to its own transform in each
 * Update, writing only values that differ from the current ones. Start first turns the Euler
 * offset into the quaternion used for copying. It then follows the chain of sources and switches
 * the component off if that leads back here with some channel passed on all the way round.
 */
#include "game/mechanisms/followers/TransformFollower.h"

#include <algorithm>

#include "engine/Scripting.h"

namespace game {

using namespace engine;

namespace {

constexpr unsigned kChannelX = 1;
constexpr unsigned kChannelY = 2;
constexpr unsigned kChannelZ = 4;
constexpr unsigned kChannelRotation = 8;

}  // namespace

void TransformFollower::Describe(TypeBuilder<TransformFollower>& type) {
    type.Base<Behaviour>();
    type.Field("FollowRotation", &TransformFollower::FollowRotation);
    type.Field("FollowPosition", &TransformFollower::FollowPosition);
    type.Field("FollowX", &TransformFollower::FollowX);
    type.Field("FollowY", &TransformFollower::FollowY);
    type.Field("FollowZ", &TransformFollower::FollowZ);
    type.Field("Source", &TransformFollower::Source);
    type.Field("LocalSpace", &TransformFollower::LocalSpace);
    type.Field("PositionScale", &TransformFollower::PositionScale);
    type.Field("EulerOffset", &TransformFollower::EulerOffset);
    type.Field("ClampEnabled", &TransformFollower::ClampEnabled);
    type.Field("ClampMin", &TransformFollower::ClampMin);
    type.Field("ClampMax", &TransformFollower::ClampMax);
    type.State("RotationOffset", &TransformFollower::RotationOffset);
    type.Method("FollowPositionOn", &TransformFollower::FollowPositionOn);
    type.Method("FollowPositionOff", &TransformFollower::FollowPositionOff);
    type.Method("ClampOn", &TransformFollower::ClampOn);
    type.Method("ClampOff", &TransformFollower::ClampOff);
}

// Keeps both forms of the offset in step. Assigning EulerOffset alone after Start would not change
// the rotation that is copied.
void TransformFollower::SetEulerOffset(float x, float y, float z) {
    EulerOffset = {x, y, z};
    RotationOffset = Quaternion::Euler(EulerOffset);
}

void TransformFollower::Start() {
    RotationOffset = Quaternion::Euler(EulerOffset);
    if (!FollowsItself()) return;
    Log::Error("The followers form a ring", this);
    SetEnabled(false);
}

void TransformFollower::Update() {
    if (FollowRotation) CopyRotation();
    if (FollowPosition) CopyPosition();
}

// Axis flags count only while FollowPosition is on: X and Z with rotation give 1 + 4 + 8 = 13, but
// without FollowPosition just 8.
unsigned TransformFollower::CopiedChannels() const {
    const unsigned axes = (FollowX ? kChannelX : 0) | (FollowY ? kChannelY : 0) | (FollowZ ? kChannelZ : 0);
    return (FollowPosition ? axes : 0) | (FollowRotation ? kChannelRotation : 0);
}

// Keeps only the channels that each follower on the way copies. If this one copies X and Y (3) and
// its source copies Y and rotation (10), 2 is left and Y runs in a ring; had the source copied
// rotation alone, 0 would be left and the pair could follow each other.
bool TransformFollower::FollowsItself() const {
    std::vector<const TransformFollower*> chain;
    unsigned channels = CopiedChannels();
    const TransformFollower* link = this;
    // The list of visited links also ends the walk when the chain enters a ring further on that
    // does not include this follower.
    while (std::find(chain.begin(), chain.end(), link) == chain.end()) {
        chain.push_back(link);
        link = link->Source ? link->Source->GetComponent<TransformFollower>().Get() : nullptr;
        // A disabled follower breaks the ring, so once one member has switched itself off in
        // Start, the others find no ring through it.
        if (!link || !link->IsEnabled()) return false;
        channels &= link->CopiedChannels();
    }
    return link == this && channels != 0;
}

void TransformFollower::CopyRotation() {
    Transform& own = GetTransform();
    const Quaternion rotation = (LocalSpace ? Source->LocalRotation() : Source->Rotation()) * RotationOffset;
    if (LocalSpace) {
        if (rotation != own.LocalRotation()) own.SetLocalRotation(rotation);
    } else if (rotation != own.Rotation()) {
        own.SetRotation(rotation);
    }
}

void TransformFollower::CopyPosition() {
    Transform& own = GetTransform();
    const Vector3 current = LocalSpace ? own.LocalPosition() : own.Position();
    const Vector3 source = (LocalSpace ? Source->LocalPosition() : Source->Position()) * PositionScale;
    Vector3 position{FollowX ? source.x : current.x, FollowY ? source.y : current.y, FollowZ ? source.z : current.z};
    // The clamp covers axes that are not followed too. The upper bound is applied last and wins if
    // the two bounds cross.
    if (ClampEnabled) position = Vector3::Min(Vector3::Max(position, ClampMin), ClampMax);
    if (position == current) return;

    if (LocalSpace) {
        own.SetLocalPosition(position);
    } else {
        own.SetPosition(position);
    }
}

}  // namespace game
