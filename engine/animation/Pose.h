#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/AnimatedProperty.h"
#include "engine/core/Ref.h"

namespace engine {

class AnimationClip;

/// The properties that one animation's clips move, and their values while the clips are blended.
///
/// Within a layer the tracks are averaged by weight. A layer covers those below by the sum of its weights, up to 1.
class Pose {
public:
    /// Answers the channel of a track; clips that move the same property share one. What cannot be found below `root`
    /// is reported, and gets a channel without a target.
    int Bind(Transform& root, const AnimationClip& clip, const AnimationTrack& track);
    /// Null when it was not found or has been destroyed.
    const Transform* Target(int channel) const;

    /// The channel must have a target. Layers are added from the lowest up.
    void Add(int channel, const AnimationTrack& track, float time, float weight);
    void FinishLayer();
    /// Writes what was added since the last call.
    void Apply();

private:
    struct Channel {
        std::string path;
        std::string name;
        Ref<Transform> target;
        std::unique_ptr<AnimatedProperty> property;
        Vector4 layerValue;
        float layerWeight = 0;
        Vector4 value;
        bool hasValue = false;
    };

    std::vector<Channel> channels_;
};

}  // namespace engine
