#pragma once

#include <string_view>

#include "engine/scene/Behaviour.h"
#include "game/flow/sequences/ActionSequence.h"
#include "game/presentation/materials/ShaderProperties.h"

namespace engine {
class Animation;
class Renderer;
}  // namespace engine

namespace game {

/// A prop that idles by a sequence of its own waits and clips, and shows another component's value on its material.
class AnimatedProp : public engine::Behaviour {
public:
    static void Describe(engine::TypeBuilder<AnimatedProp>& type);

    static constexpr std::string_view PropValueProperty = EffectAmountProperty;

    bool Enabled = true;  ///< while false, its steps take one frame and play nothing
    float WaitMinA = 0;
    float WaitMaxA = 0;
    float WaitMinB = 0;
    float WaitMaxB = 0;
    engine::Ref<engine::Animation> Anim;
    engine::Ref<engine::Component> ValueSource;  ///< its first float is the value
    engine::Ref<engine::Renderer> TargetRenderer;
    ActionSequence Sequence;
    bool SequenceStarted = false;

    engine::Routine PlayAndWait();
    engine::Routine WaitRandomA() { return WaitRandom(WaitMinA, WaitMaxA); }
    engine::Routine WaitRandomB() { return WaitRandom(WaitMinB, WaitMaxB); }
    /// As the sequence's last step, this makes it a loop.
    void RestartSequence() { SequenceStarted = false; }
    void Disable() { Enabled = false; }
    void Enable() { Enabled = true; }

    void Start() override { SequenceStarted = false; }
    void Update() override;

private:
    engine::Routine WaitRandom(float least, float most);
};

}  // namespace game
