/*
 * Copies a number from another component onto a material every frame and runs an action sequence
 * beside it. Update starts the sequence when its started flag is clear, and the coroutines here
 * serve as the sequence's steps. A last step that clears the flag makes Update start it again on a
 * later frame. Disabling does not abort a run: its remaining steps pass quickly, and no new run
 * begins until the prop is enabled.
 */
#include "game/presentation/props/AnimatedProp.h"

#include "engine/Scripting.h"
#include "engine/animation/Animation.h"
#include "engine/graphics/assets/Material.h"
#include "engine/graphics/renderers/Renderer.h"
#include "game/presentation/animation/ComponentReadings.h"

namespace game {

using namespace engine;

void AnimatedProp::Describe(TypeBuilder<AnimatedProp>& type) {
    type.Base<Behaviour>();
    type.Field("Enabled", &AnimatedProp::Enabled);
    type.Field("WaitMinA", &AnimatedProp::WaitMinA);
    type.Field("WaitMaxA", &AnimatedProp::WaitMaxA);
    type.Field("WaitMinB", &AnimatedProp::WaitMinB);
    type.Field("WaitMaxB", &AnimatedProp::WaitMaxB);
    type.Field("Anim", &AnimatedProp::Anim);
    type.Field("ValueSource", &AnimatedProp::ValueSource);
    type.Field("TargetRenderer", &AnimatedProp::TargetRenderer);
    type.Field("Sequence", &AnimatedProp::Sequence);
    type.State("SequenceStarted", &AnimatedProp::SequenceStarted);
    type.Method("PlayAndWait", &AnimatedProp::PlayAndWait);
    type.Method("WaitRandomA", &AnimatedProp::WaitRandomA);
    type.Method("WaitRandomB", &AnimatedProp::WaitRandomB);
    type.Method("RestartSequence", &AnimatedProp::RestartSequence);
    type.Method("Disable", &AnimatedProp::Disable);
    type.Method("Enable", &AnimatedProp::Enable);
}

void AnimatedProp::Update() {
    // Comes before the early return, so the value keeps updating while the prop is disabled or its
    // sequence is running.
    TargetRenderer->OwnMaterial()->SetFloat(PropValueProperty, ReadFirstNumber(*ValueSource));
    if (SequenceStarted || !Enabled) return;
    // Set before the start, so that a restart requested during StartOn would not be overwritten.
    SequenceStarted = true;
    Sequence.StartOn(*this);
}

Routine AnimatedProp::PlayAndWait() {
    // Read once as the step begins, so disabling the prop during the clip does not shorten this
    // wait.
    if (Enabled) {
        Anim->Play();
        co_yield WaitForSeconds(Anim->Clip->Length);
    }
    // Yielded in both cases, so a disabled step still takes a frame.
    co_yield NextFrame;
}

Routine AnimatedProp::WaitRandom(float least, float most) {
    // With limits of 1 and 3 the step lasts between 1 and 3 seconds, plus the frame below.
    if (Enabled) co_yield WaitForSeconds(Random::Range(least, most));
    co_yield NextFrame;
}

}  // namespace game
