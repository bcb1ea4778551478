/*
 * Runs an animation through a chain of states, one clip to each state but Idle. Open and Close
 * only set State; the next Update starts the matching clip and, once it has ended, moves State on.
 * PlayedState trails State, so that a clip starts once on entry and not on each frame.
 */
#include "game/presentation/animation/AnimationToggler.h"

#include "engine/Scripting.h"
#include "engine/animation/Animation.h"
#include "engine/graphics/renderers/Renderer.h"

namespace game {

using namespace engine;

void AnimationToggler::Describe(TypeBuilder<AnimationToggler>& type) {
    type.Base<Behaviour>();
    type.Field("Anim", &AnimationToggler::Anim);
    type.State("ChildRenderer", &AnimationToggler::ChildRenderer);
    type.State("PlayedState", &AnimationToggler::PlayedState);
    type.State("State", &AnimationToggler::State);
    type.Method("Open", &AnimationToggler::Open);
    type.Method("Close", &AnimationToggler::Close);
}

void AnimationToggler::Start() {
    PlayedState = ToggleState::Idle;
    ChildRenderer = GetComponentInChildren<Renderer>();
    ChildRenderer->GetGameObject().SetActive(false);
    Anim->GetState(kLoopClip)->WrapMode = WrapMode::Loop;
}

void AnimationToggler::Update() {
    switch (State) {
        case ToggleState::Idle: break;
        // This state has no successor: it lasts until Open or Close sets another.
        case ToggleState::Looping: PlayIfChanged(kLoopClip); break;
        case ToggleState::Opening:
            ChildRenderer->GetGameObject().SetActive(true);
            PlayThen(kOpeningClip, ToggleState::Looping);
            break;
        case ToggleState::ClosingFirst: PlayThen(kFirstClosingClip, ToggleState::ClosingSecond); break;
        case ToggleState::ClosingSecond: PlayThen(kSecondClosingClip, ToggleState::Idle); break;
    }
    Anim->Sample();
}

void AnimationToggler::PlayIfChanged(std::string_view clip) {
    if (PlayedState == State) return;
    PlayedState = State;
    Anim->Play(clip);
}

void AnimationToggler::PlayThen(std::string_view clip, ToggleState next) {
    PlayIfChanged(clip);
    // This asks about the whole animation, not one clip. While Opening, the first call starts the
    // clip, and the call that finds nothing playing sets Looping, whose clip starts in the next
    // Update.
    if (!Anim->IsPlaying()) State = next;
}

}  // namespace game
