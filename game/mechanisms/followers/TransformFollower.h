#pragma once

#include "engine/scene/Behaviour.h"

namespace game {

/// Copies the rotation, or some axes of the position, of an object that it is not attached to.
class TransformFollower : public engine::Behaviour {
public:
    static void Describe(engine::TypeBuilder<TransformFollower>& type);

    bool FollowRotation = true;
    bool FollowPosition = false;
    bool FollowX = false;
    bool FollowY = false;
    bool FollowZ = false;
    engine::Ref<engine::Transform> Source;
    bool LocalSpace = true;
    float PositionScale = 1;
    engine::Vector3 EulerOffset;
    bool ClampEnabled = false;
    engine::Vector3 ClampMin;
    engine::Vector3 ClampMax;

    engine::Quaternion RotationOffset;

    void FollowPositionOn() { FollowPosition = true; }
    void FollowPositionOff() { FollowPosition = false; }
    void ClampOn() { ClampEnabled = true; }
    void ClampOff() { ClampEnabled = false; }
    void SetEulerOffset(float x, float y, float z);

    /// A follower that would end up copying itself through others reports that and disables itself.
    void Start() override;
    void Update() override;

private:
    /// A bit each for the rotation and the three axes.
    unsigned CopiedChannels() const;
    bool FollowsItself() const;
    void CopyRotation();
    void CopyPosition();
};

}  // namespace game
