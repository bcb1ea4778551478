/*
 * Lets the clips of one animation follow those of another. On each frame, a link's clip is started
 * when the source plays at least one of the link's triggers, and stopped when it plays none.
 */
#include "game/presentation/animation/AnimationPlayer.h"

#include "engine/Scripting.h"
#include "engine/animation/Animation.h"

namespace game {

using namespace engine;

void AnimationLink::Describe(TypeBuilder<AnimationLink>& type) {
    type.Field("Clip", &AnimationLink::Clip);
    type.Field("Triggers", &AnimationLink::Triggers);
}

void AnimationPlayer::Describe(TypeBuilder<AnimationPlayer>& type) {
    type.Base<Behaviour>();
    type.Field("Source", &AnimationPlayer::Source);
    type.Field("Links", &AnimationPlayer::Links);
}

void AnimationPlayer::LogNumber(int number) { Log::Info(Format("Animation player: {}", number)); }

void AnimationPlayer::LogObject(Ref<Object> object) { Log::Info(Format("Animation player: {}", object)); }

void AnimationPlayer::Update() {
    // With the source unset or inactive, nothing is touched: clips started earlier are left as
    // they are, not stopped.
    if (!Source || !Source->GetGameObject().IsActiveInHierarchy() || Links.empty()) return;

    const Ref<Animation> own = GetComponent<Animation>();
    for (const AnimationLink& link : Links) {
        bool triggered = false;
        for (const Ref<AnimationClip>& trigger : link.Triggers) triggered |= Source->IsPlaying(trigger->GetName());

        const std::string& clip = link.Clip->GetName();
        // Acting only on a difference keeps a running clip from being started anew each frame. A
        // clip that ends while a trigger still plays is started again.
        if (triggered == own->IsPlaying(clip)) continue;
        if (triggered) {
            own->Play(clip);
        } else {
            own->Stop(clip);
        }
    }
}

}  // namespace game
