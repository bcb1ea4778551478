#pragma once

#include <vector>

#include "engine/animation/AnimationClip.h"

namespace engine {

class Transform;

/// How one `Animation` is playing one of its clips.
class AnimationState final : public Object {
public:
    static void Describe(TypeBuilder<AnimationState>& type);

    bool Enabled = false;  ///< it is playing
    float Time = 0;        ///< seconds; it counts on past the length while the clip repeats, and is 0 after a stop
    float Speed = 1;       ///< negative plays backwards
    float Weight = 0;
    int Layer = 0;  ///< higher layers cover lower ones
    engine::WrapMode WrapMode = engine::WrapMode::Default;

    const std::string& GetName() const override { return clip_->GetName(); }
    Ref<AnimationClip> Clip() const { return clip_; }
    float Length() const { return clip_->Length; }
    /// Time in lengths of the clip.
    float NormalizedTime() const { return Length() > 0 ? Time / Length() : 0; }
    void SetNormalizedTime(float lengths) { Time = lengths * Length(); }

    /// From now on the state moves only its mixing transforms, each with everything below it.
    void AddMixingTransform(Ref<Transform> transform);

private:
    friend class Animation;

    void Start();
    void Stop();
    /// Fading to 0 ends with a stop.
    void FadeTo(float weight, float seconds);
    /// Appends the events passed, in order.
    void Advance(float deltaTime, std::vector<const AnimationEvent*>& passed);
    void CollectEvents(float from, float to, std::vector<const AnimationEvent*>& passed) const;
    bool HasFinished() const;
    bool Repeats() const;
    float ClipTime() const;
    bool Moves(const Transform& transform) const;

    Ref<AnimationClip> clip_;
    std::vector<Ref<Transform>> mixingTransforms_;
    float fadeTarget_ = 0;
    float fadeSpeed_ = 0;        ///< weight a second; 0 when not fading
    std::vector<int> channels_;  ///< for each track of the clip, its place in the animation's pose
};

}  // namespace engine
