/*
 * Plays clips on a scene object through one AnimationState per clip name. Play, CrossFade and Stop
 * change only the states; the object moves when Sample blends them into the pose and applies it.
 * AdvanceAll goes through the roster that Awake joins and advances the animations that are
 * playing. Within Advance the order matters: clocks first, then the pose, then the end of finished
 * clips, then events.
 */
#include "engine/animation/Animation.h"

#include <algorithm>

#include "engine/Scripting.h"
#include "engine/animation/Pose.h"
#include "engine/scene/Roster.h"

namespace engine {
namespace {

// The state about to play is left alone, even when it is running already. StopAll reaches into
// other layers, while otherwise a state gives way only to one on its own layer.
bool IsReplacedBy(const AnimationState& state, const AnimationState& next, PlayMode mode) {
    return &state != &next && state.Enabled && (mode == PlayMode::StopAll || state.Layer == next.Layer);
}

/// The lowest layer with a playing state, above a given one.
std::optional<int> NextLayer(const std::vector<Ref<AnimationState>>& states, std::optional<int> above) {
    std::optional<int> lowest;
    for (const Ref<AnimationState>& state : states) {
        // An empty `above` compares as less than any number, so the first call takes negative
        // layers too. With layers 5, 0, 2 and 2, successive calls give 0, 2, 5 and then nothing.
        if (state->Enabled && state->Layer > above) lowest = Mathf::Min(lowest.value_or(state->Layer), state->Layer);
    }
    return lowest;
}

}  // namespace

void Animation::Describe(TypeBuilder<Animation>& type) {
    type.Base<Component>();
    type.Field("Clip", &Animation::Clip);
    type.Field("Clips", &Animation::Clips);
    type.Field("PlayAutomatically", &Animation::PlayAutomatically);
    type.Field("WrapMode", &Animation::WrapMode);
    type.Property("IsPlaying", [](Animation& self) { return self.IsPlaying(); });
    type.Property("States", &Animation::States);
    type.Method("Play", [](Animation& self) { self.Play(); });
    type.Method("Stop", [](Animation& self) { self.Stop(); });
    type.Method("Sample", &Animation::Sample);
}

Animation::Animation() : pose_(std::make_unique<Pose>()) {}

Animation::~Animation() = default;

void Animation::OnValidate() {
    // Play() finds the default clip by name among the states, which are made from Clips, so it has
    // to be in that list.
    if (Clip && std::ranges::count(Clips, Clip.Get(), &Ref<AnimationClip>::Get) == 0) Clips.insert(Clips.begin(), Clip);
}

void Animation::Awake() { Slot<Roster<Animation>>().Add(*this); }

void Animation::OnEnable() {
    if (PlayAutomatically && !IsPlaying()) Play();
}

void Animation::OnDisable() {
    // Switching off the component alone leaves the states enabled, and OnEnable then lets them go
    // on where they were. An inactive object loses them.
    if (!GetGameObject().IsActiveInHierarchy()) Stop();
}

bool Animation::Play() { return Clip && Play(Clip->GetName()); }

bool Animation::Play(std::string_view name, PlayMode mode) {
    // Looked up before anything is stopped, so an unknown name leaves the current clips playing.
    AnimationState* next = FindStateToPlay(name);
    if (!next) return false;
    for (const Ref<AnimationState>& state : states_) {
        if (IsReplacedBy(*state, *next, mode)) state->Stop();
    }
    next->Start();
    return true;
}

bool Animation::CrossFade(std::string_view name, float seconds, PlayMode mode) {
    // Written this way round so that NaN, like zero and negative times, means an immediate switch.
    if (!(seconds > 0)) return Play(name, mode);
    AnimationState* next = FindStateToPlay(name);
    if (!next) return false;
    for (const Ref<AnimationState>& state : states_) {
        if (IsReplacedBy(*state, *next, mode)) state->FadeTo(0, seconds);
    }
    // A state that was off fades in from 0. One that is still running keeps its weight, so a clip
    // caught at 0.4 on its way out rises from 0.4 without a jump.
    if (!std::exchange(next->Enabled, true)) next->Weight = 0;
    next->FadeTo(1, seconds);
    return true;
}

void Animation::Stop() {
    for (const Ref<AnimationState>& state : states_) state->Stop();
}

void Animation::Stop(std::string_view name) {
    if (AnimationState* state = FindState(name)) state->Stop();
}

bool Animation::IsPlaying() const {
    return GetGameObject().IsActiveInHierarchy() &&
           std::ranges::any_of(states_, [](const Ref<AnimationState>& state) { return state->Enabled; });
}

bool Animation::IsPlaying(std::string_view name) const {
    const AnimationState* state = FindState(name);
    return state && state->Enabled && GetGameObject().IsActiveInHierarchy();
}

Ref<AnimationState> Animation::GetState(std::string_view name) {
    AddMissingStates();
    return FindState(name);
}

const std::vector<Ref<AnimationState>>& Animation::States() {
    AddMissingStates();
    return states_;
}

AnimationState* Animation::FindState(std::string_view name) const {
    const auto found =
        std::ranges::find_if(states_, [name](const Ref<AnimationState>& state) { return state->GetName() == name; });
    return found == states_.end() ? nullptr : found->Get();
}

AnimationState* Animation::FindStateToPlay(std::string_view name) {
    AnimationState* state = GetState(name).Get();
    if (!state) Log::Error(Format("cannot play '{}': it is not among the animation's clips", name), this);
    return state;
}

void Animation::AddMissingStates() {
    // The counter remembers how far Clips has been handled, so a call looks just at what was
    // appended since the last one. Null clips and repeated names get no state, but count as
    // handled.
    for (; clipsWithStates_ < Clips.size(); ++clipsWithStates_) {
        const Ref<AnimationClip>& clip = Clips[clipsWithStates_];
        if (!clip || FindState(clip->GetName())) continue;
        auto& state = static_cast<AnimationState&>(*ownedStates_.emplace_back(TypeOf<AnimationState>().MakeObject()));
        state.clip_ = clip;
        // The component's mode fills in for a clip that has none of its own. It is copied here, so
        // a later change doesn't reach states that already exist.
        state.WrapMode = clip->WrapMode == WrapMode::Default ? WrapMode : clip->WrapMode;
        states_.emplace_back(state);
    }
}

void Animation::Sample() {
    const RecursionGuard guard;
    // Goes from the lowest layer up and closes each before the next begins. The object itself is
    // written once, by Apply, after the last layer.
    for (auto layer = NextLayer(states_, std::nullopt); layer; layer = NextLayer(states_, layer)) {
        for (const Ref<AnimationState>& state : states_) {
            if (state->Enabled && state->Layer == layer && state->Weight > 0) Blend(*state);
        }
        pose_->FinishLayer();
    }
    pose_->Apply();
}

void Animation::Blend(AnimationState& state) {
    const AnimationClip& clip = *state.clip_;
    const float time = state.ClipTime();
    for (std::size_t i = 0; i < clip.Tracks.size(); ++i) {
        // Channel i belongs to track i. The first blend of a state binds them in order and later
        // ones reuse them, so the tracks must keep their order and number from then on.
        if (i == state.channels_.size()) state.channels_.push_back(pose_->Bind(GetTransform(), clip, clip.Tracks[i]));
        const Transform* target = pose_->Target(state.channels_[i]);
        if (target && state.Moves(*target)) pose_->Add(state.channels_[i], clip.Tracks[i], time, state.Weight);
    }
}

void Animation::AdvanceAll(float deltaTime) {
    Slot<Roster<Animation>>().ForEach([deltaTime](Animation& animation) {
        if (animation.IsPlaying()) RunGuarded(animation, "Animation", [&] { animation.Advance(deltaTime); });
    });
}

void Animation::Advance(float deltaTime) {
    // Clearing keeps the memory, so frames don't allocate for the list once it has grown enough.
    passedEvents_.clear();
    for (const Ref<AnimationState>& state : states_) {
        if (state->Enabled) state->Advance(deltaTime, passedEvents_);
    }
    // Must come before the loop that stops finished states: Sample skips disabled ones, and the
    // clip's final pose would be lost.
    Sample();
    for (const Ref<AnimationState>& state : states_) {
        if (state->HasFinished()) state->Stop();
    }
    // Last, so that a receiver finds the clip over and may start it again.
    for (const AnimationEvent* event : passedEvents_) {
        // Asked again for each event, because a receiver may destroy this animation while others
        // are still waiting.
        if (IsAlive()) RunGuarded(*this, event->method, [&] { Raise(*event); });
    }
}

void Animation::Raise(const AnimationEvent& event) {
    const Value text = event.text ? Value::Of(*event.text) : Value();
    // An event without text is sent with a count of 0, so the receiver gets no argument instead of
    // an empty one.
    if (!GetGameObject().SendMessage(event.method, {&text, event.text ? 1U : 0U})) {
        Log::Error(Format("no component answers the animation event '{}'", event.method), this);
    }
}

}  // namespace engine
