#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Vector3.h"

namespace game {

/// Turns the last moments of a drag into a release velocity, and lets that run down afterwards.
class DragVelocityTracker {
public:
    struct Sample {
        static void Describe(engine::TypeBuilder<Sample>& type);

        float Time = 0;
        engine::Vector3 Value;
    };

    static void Describe(engine::TypeBuilder<DragVelocityTracker>& type);

    DragVelocityTracker() = default;
    DragVelocityTracker(float deceleration, float releaseDeceleration)
        : Deceleration(deceleration), ReleaseDeceleration(releaseDeceleration) {}

    float Window = 0.2f;  ///< seconds
    float Deceleration = 3;
    float ReleaseDeceleration = 80;  ///< replaces `Deceleration` at the first release that has any speed
    bool LogSamples = false;

    std::vector<Sample> Samples;  ///< oldest first
    engine::Vector3 Velocity;

    void AddSample(float time, const engine::Vector3& value);
    /// The first call after a drag turns its samples into the velocity; later calls slow that down.
    void Update(float dt);
    void Reset();
    engine::Vector3 get_Velocity() const { return Velocity; }

private:
    void Release();
    void Trace(const char* operation) const;
};

}  // namespace game
