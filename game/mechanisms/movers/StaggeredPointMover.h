#pragma once

#include <deque>
#include <vector>

#include "engine/scene/Behaviour.h"

namespace game {

class NumberedSoundEvent;
class PointMover;

/// Has a group follow a point mover in a ripple: the nearest sets off first going forward, the farthest going back.
class StaggeredPointMover : public engine::Behaviour {
public:
    static void Describe(engine::TypeBuilder<StaggeredPointMover>& type);

    engine::Ref<PointMover> Driver;
    std::vector<engine::Ref<engine::Transform>> Followers;
    float DelayPerUnit = 0.2f;  ///< seconds for each unit of distance from the driver
    bool ReportsMoves = true;
    bool SnapDriverAtStart = false;
    bool SoundAtStart = false;
    bool SoundNearEnd = false;
    bool Muted = false;

    // One entry for each follower.
    std::vector<float> StartTimes;
    std::vector<engine::Vector3> Offsets;
    std::deque<bool> StartedFlags;
    std::deque<bool> NearEndFlags;
    bool MovingForward = false;
    bool MovingBack = false;
    bool Active = false;
    engine::Ref<NumberedSoundEvent> Sound;

    // A command takes over from one that is still running.
    void StartForward();
    void StartBack();

    void Start() override;
    void Update() override;

private:
    float Delay(const engine::Vector3& offset) const { return offset.Magnitude() * DelayPerUnit; }
    void Begin(bool forward);
    /// True once it has arrived.
    bool MoveFollower(int index);
    void PlayStartEffects(const engine::Transform& follower);
    void PlayNote();
};

}  // namespace game
