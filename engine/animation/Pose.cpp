/*
 * Blends the values that several clips give to the same property, and writes each result once.
 * Bind turns a track into a channel number, which stays valid because channels are only ever
 * appended. For each pose, Add is called for the tracks of a layer and FinishLayer closes it, from
 * the lowest layer up, before Apply writes.
 */
#include "engine/animation/Pose.h"

#include <utility>

#include "engine/animation/AnimationClip.h"
#include "engine/core/Log.h"
#include "engine/scene/Transform.h"

namespace engine {

int Pose::Bind(Transform& root, const AnimationClip& clip, const AnimationTrack& track) {
    for (int i = 0; i < Count(channels_); ++i) {
        if (At(channels_, i).path == track.path && At(channels_, i).name == track.property) return i;
    }

    Channel channel{track.path, track.property};
    try {
        const Ref<Transform> target = track.path.empty() ? Ref<Transform>(root) : root.Find(track.path);
        if (!target) throw ArgumentError("there is no such object");
        channel.property = AnimatedProperty::Bind(*target, track);
        // Set only once the property is bound, so a channel with a target has a property too.
        channel.target = target;
    } catch (const Error& error) {
        Log::Warning(Format("{} cannot move {} of '{}': {}", clip.GetPath(), track.property, track.path, error.what()),
                     root);
    }
    // A failed binding is stored as well, so the next track with this path and name finds it and
    // the warning is not repeated.
    channels_.push_back(std::move(channel));
    return Count(channels_) - 1;
}

const Transform* Pose::Target(int channel) const { return At(channels_, channel).target.Get(); }

void Pose::Add(int channel, const AnimationTrack& track, float time, float weight) {
    Channel& to = At(channels_, channel);
    const Vector4 value = to.property->Evaluate(track, time);
    const bool isFirst = to.layerWeight == 0;
    to.layerWeight += weight;
    // A running average: with a linear mix, 10 at weight 1 and then 20 at weight 3 gives 3/4 of
    // the way, 17.5. The first value replaces what an earlier layer left here.
    to.layerValue = isFirst ? value : to.property->Mix(to.layerValue, value, weight / to.layerWeight);
}

void Pose::FinishLayer() {
    for (Channel& channel : channels_) {
        // Taking the weight also clears it for the next layer. A weight of 0 means this layer did
        // not touch the channel, and the value from below stands.
        const float weight = std::exchange(channel.layerWeight, 0);
        if (weight == 0) continue;
        // The lowest layer with a value is taken whole, even at weight 0.3, as there is nothing
        // beneath to mix it with.
        channel.value =
            channel.hasValue ? channel.property->Mix(channel.value, channel.layerValue, weight) : channel.layerValue;
        channel.hasValue = true;
    }
}

void Pose::Apply() {
    // By index: activating an object runs game code, which may bind further channels.
    for (std::size_t i = 0; i < channels_.size(); ++i) {
        Channel& channel = channels_[i];
        // The flag is cleared before the write, since Write may run code that grows the list and
        // leaves `channel` dangling.
        if (std::exchange(channel.hasValue, false) && channel.target) channel.property->Write(channel.value);
    }
}

}  // namespace engine
