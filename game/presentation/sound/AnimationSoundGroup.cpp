/*
 * Follows the playing clips of an Animation and posts each track's sound cues as the clip's time
 * reaches them. Update hands each track to Follow, which keeps the track's place in NextCue and
 * LastFraction and sends due cues through PostEvent. PostEvent is the one gate to the audio:
 * muting, sequence skipping and the list of suppressed names all act there. While the Animation's
 * object is inactive, the tracks keep their place.
 */
#include "game/presentation/sound/AnimationSoundGroup.h"

#include <algorithm>

#include "engine/Scripting.h"
#include "engine/animation/Animation.h"
#include "engine/audio/Audio.h"
#include "game/flow/sequences/SequenceAction.h"

namespace game {

using namespace engine;

void SoundCue::Describe(TypeBuilder<SoundCue>& type) {
    type.Field("EventName", &SoundCue::EventName);
    type.Field("Frame", &SoundCue::Frame);
    type.Property("Time", &SoundCue::get_Time);
}

void SoundCueTrack::Describe(TypeBuilder<SoundCueTrack>& type) {
    type.Field("Clip", &SoundCueTrack::Clip);
    type.Field("Cues", &SoundCueTrack::Cues);
    type.State("NextCue", &SoundCueTrack::NextCue);
    type.State("LastFraction", &SoundCueTrack::LastFraction);
    type.State("ClipName", &SoundCueTrack::ClipName);
}

const SoundCue* SoundCueTrack::get_CurrentCue() const {
    return NextCue >= 0 && NextCue < Count(Cues) ? &At(Cues, NextCue) : nullptr;
}

void AnimationSoundGroup::Describe(TypeBuilder<AnimationSoundGroup>& type) {
    type.Base<Behaviour>();
    type.Field("Animation", &AnimationSoundGroup::Animation);
    type.Field("Tracks", &AnimationSoundGroup::Tracks);
    type.Field("Target", &AnimationSoundGroup::Target);
    type.Field("Muted", &AnimationSoundGroup::Muted);
    type.State("Suppressed", &AnimationSoundGroup::Suppressed);
    type.Method("PostEvent", &AnimationSoundGroup::PostEvent);
    type.Method("Mute", &AnimationSoundGroup::Mute);
    type.Method("Unmute", &AnimationSoundGroup::Unmute);
}

void AnimationSoundGroup::PostEvent(const std::string& name) {
    // A cue blocked here is lost, not delayed: Follow moves on regardless, so unmuting brings no
    // burst of old sounds.
    if (!Muted && !SequenceAction::get_Skip() && !IsSuppressed(name)) Audio::Play(name, Target);
}

void AnimationSoundGroup::Suppress(const std::string& name) {
    // Names are held once and not counted, so callers may repeat this every frame, and a single
    // Unsuppress undoes it.
    if (!IsSuppressed(name)) Suppressed.push_back(name);
}

void AnimationSoundGroup::Unsuppress(const std::string& name) { std::erase(Suppressed, name); }

bool AnimationSoundGroup::IsSuppressed(const std::string& name) const {
    return std::find(Suppressed.begin(), Suppressed.end(), name) != Suppressed.end();
}

void AnimationSoundGroup::Start() {
    // Suppressions made before Start are dropped here and must be made again.
    Suppressed.clear();
    if (!Target) Target = GetGameObject();
    for (SoundCueTrack& track : Tracks) track.ClipName = track.Clip->GetName();
}

void AnimationSoundGroup::Update() {
    if (!Animation || !Animation->GetGameObject().IsActiveInHierarchy()) return;
    for (SoundCueTrack& track : Tracks) Follow(track);
}

void AnimationSoundGroup::Follow(SoundCueTrack& track) {
    if (!Animation->IsPlaying(track.ClipName)) {
        track.NextCue = 0;
        track.LastFraction = 0;  // or the next start would pass for a wrap, and play its first cue twice
        return;
    }
    const AnimationState& state = *Animation->GetState(track.ClipName);
    const float passes = state.NormalizedTime();
    // Whole passes are taken off, so 2.25 becomes 0.25. Exactly 1 is kept, so that a clip standing
    // at its end reads as the end and not the beginning.
    const float fraction = passes > 1 ? passes - Mathf::Floor(passes) : passes;

    const SoundCue* cue = track.get_CurrentCue();
    // At most one cue is played per track in an update; a second one already due follows in the
    // next. A cue at frame 36 is due at 36 / 24 = 1.5 seconds.
    if (cue && fraction * state.Length() >= cue->get_Time()) {
        PostEvent(cue->EventName);
        ++track.NextCue;
    }
    // A falling fraction, such as 0.95 to 0.05, means the clip has looped. The first cue is then
    // current again and can sound from the next update.
    if (fraction < track.LastFraction) track.NextCue = 0;
    track.LastFraction = fraction;
}

}  // namespace game
