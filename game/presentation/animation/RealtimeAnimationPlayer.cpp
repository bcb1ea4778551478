/*
 * Moves a clip along by the real clock instead of game time. Play prepares the clip and resets the
 * count; each Update then adds the real time since the last reading and turns the sum into a
 * position in the clip. IsPlaying switches this on and off.
 */
#include "game/presentation/animation/RealtimeAnimationPlayer.h"

#include "engine/Scripting.h"
#include "engine/animation/Animation.h"
#include "game/flow/sequences/ClipPlayback.h"

namespace game {

using namespace engine;

void RealtimeAnimationPlayer::Describe(TypeBuilder<RealtimeAnimationPlayer>& type) {
    type.Base<Behaviour>();
    type.State("LastRealtime", &RealtimeAnimationPlayer::LastRealtime);
    type.State("RealDelta", &RealtimeAnimationPlayer::RealDelta);
    type.State("IsPlaying", &RealtimeAnimationPlayer::IsPlaying);
    type.State("Elapsed", &RealtimeAnimationPlayer::Elapsed);
    type.State("State", &RealtimeAnimationPlayer::State);
    type.Field("Clip", &RealtimeAnimationPlayer::Clip);
    type.Method("Play", &RealtimeAnimationPlayer::Play);
    type.Method("Stop", &RealtimeAnimationPlayer::Stop);
}

void RealtimeAnimationPlayer::Play() {
    const Ref<Animation> animation = GetComponent<Animation>();
    if (!animation) return;

    PlayAsDefault(*animation, Clip);
    AnimationState& state = *animation->GetState(Clip->GetName());
    State = state;
    Log::Info(Format("Playing a clip on real time, seconds: {}", state.Length()), this);
    state.Time = 0;
    animation->Sample();

    if (!IsPlaying) {
        IsPlaying = true;
        LastRealtime = Time::Realtime();
    }
    // Absorbs the time since the last reading, also when Play is called during a run, so the next
    // Update counts only from here.
    ReadClock();
    Elapsed = 0;
}

void RealtimeAnimationPlayer::Update() {
    if (!IsPlaying) return;
    ReadClock();
    Elapsed += RealDelta;

    // A clip without length counts as finished, which avoids a division by zero. For a two-second
    // clip, 0.5 seconds give 0.25, and 2.3 seconds are capped at 1.
    const float progress = State->Length() > 0 ? Mathf::Min(Elapsed / State->Length(), 1.0f) : 1;
    // Game time moves the clip too, and may have ended it. A time set then would be where its next play begins.
    if (State->Enabled) State->SetNormalizedTime(progress);
    GetComponent<Animation>()->Sample();
    // Cleared after sampling, so that the final position is still applied.
    if (progress >= 1) IsPlaying = false;
}

void RealtimeAnimationPlayer::ReadClock() {
    // The difference has to be taken before LastRealtime is overwritten.
    RealDelta = Time::Realtime() - LastRealtime;
    LastRealtime = Time::Realtime();
}

}  // namespace game
