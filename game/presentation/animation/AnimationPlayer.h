#pragma once

#include <vector>

#include "engine/scene/Behaviour.h"

namespace engine {
class Animation;
class AnimationClip;
}  // namespace engine

namespace game {

/// A clip that plays for as long as any of some others does.
struct AnimationLink {
    static void Describe(engine::TypeBuilder<AnimationLink>& type);

    engine::Ref<engine::AnimationClip> Clip;
    std::vector<engine::Ref<engine::AnimationClip>> Triggers;
};

/// Plays and stops its own object's clips along with those of another animation. Clips are matched by name.
class AnimationPlayer : public engine::Behaviour {
public:
    static void Describe(engine::TypeBuilder<AnimationPlayer>& type);

    static void LogNumber(int number);
    static void LogObject(engine::Ref<engine::Object> object);

    engine::Ref<engine::Animation> Source;
    std::vector<AnimationLink> Links;

    void Update() override;
};

}  // namespace game
