/*
 * Keeps the play position and weight of one clip, and finds the events that each step of time goes
 * over. Advance moves the fade first and the time second, then gives the old and new time to
 * CollectEvents, which appends pointers into the clip's own event list; that list must not change
 * while they are in use. Time runs on past the length, and ClipTime folds it back into the clip.
 */
#include "engine/animation/AnimationState.h"

#include <algorithm>
#include <tuple>

#include "engine/Scripting.h"

namespace engine {

void AnimationState::Describe(TypeBuilder<AnimationState>& type) {
    type.Base<Object>();
    type.State("Enabled", &AnimationState::Enabled);
    type.State("Time", &AnimationState::Time);
    type.State("Speed", &AnimationState::Speed);
    type.State("Weight", &AnimationState::Weight);
    type.State("Layer", &AnimationState::Layer);
    type.State("WrapMode", &AnimationState::WrapMode);
    type.Property("Length", &AnimationState::Length);
    type.Property("NormalizedTime", &AnimationState::NormalizedTime, &AnimationState::SetNormalizedTime);
}

void AnimationState::AddMixingTransform(Ref<Transform> transform) {
    if (std::ranges::count(mixingTransforms_, &*transform, &Ref<Transform>::Get) == 0)
        mixingTransforms_.push_back(transform);
}

// A destroyed mixing transform covers nothing but still counts as an entry, so a state whose
// mixing transforms are all gone moves nothing, not everything.
bool AnimationState::Moves(const Transform& transform) const {
    const auto covers = [&transform](const Ref<Transform>& top) { return top && transform.IsChildOf(top); };
    return mixingTransforms_.empty() || std::ranges::any_of(mixingTransforms_, covers);
}

// Time is left alone, so a time set beforehand is where playing begins.
void AnimationState::Start() {
    Enabled = true;
    Weight = 1;
    fadeSpeed_ = 0;
}

void AnimationState::Stop() {
    // One that is not playing keeps a time that was set for its next start.
    if (!Enabled) return;
    Enabled = false;
    Time = 0;
    Weight = 0;
    fadeSpeed_ = 0;
}

void AnimationState::FadeTo(float weight, float seconds) {
    fadeTarget_ = weight;
    // The rate is that of a full fade from 0 to 1. Going from 0.5 to 0 with 0.4 seconds runs at
    // 2.5 a second and is over after 0.2.
    fadeSpeed_ = 1 / seconds;
}

void AnimationState::Advance(float deltaTime, std::vector<const AnimationEvent*>& passed) {
    if (fadeSpeed_ > 0) {
        Weight = Mathf::MoveTowards(Weight, fadeTarget_, fadeSpeed_ * deltaTime);
        if (Weight == fadeTarget_) fadeSpeed_ = 0;
        // Leaves before time moves, so a clip that has just faded out passes no more events.
        if (Weight == 0 && fadeTarget_ == 0) return Stop();
    }
    const float before = Time;
    Time += Speed * deltaTime;
    if (!clip_->Events.empty()) CollectEvents(before, Time, passed);
}

void AnimationState::CollectEvents(float from, float to, std::vector<const AnimationEvent*>& passed) const {
    // Mirrored so that time grows. A step takes in its start but not its end, unless the clip or a lap of it ends
    // there.
    const float direction = Mathf::Sign(Speed);
    const float start = from * direction;
    const float end = to * direction;
    const float period = WrapMode == WrapMode::PingPong ? 2 * Length() : Length();
    const auto endsLap = [&](float time) { return WrapMode == WrapMode::Loop && time == (Speed < 0 ? 0 : Length()); };
    const auto passes = [&](float time) {
        const float at = time * direction;
        // HasFinished looks at Time, which Advance has already moved to `to`. It lets in an event
        // at the very end, which `at < end` would miss.
        if (!Repeats()) return start <= at && (at < end || HasFinished());
        // An event recurs once in each period, and is passed when its lap number changes. With
        // length 2, an event at 0.5 and a step from 2.4 to 2.6, Ceil turns 0.95 into 1 and 1.05
        // into 2. Ceil counts an event at the step's start, Floor one at its end.
        const auto lap = endsLap(time) ? Mathf::Floor : Mathf::Ceil;
        return lap((start - at) / period) != lap((end - at) / period);
    };

    const std::size_t first = passed.size();
    for (const AnimationEvent& event : clip_->Events) {
        // Ping-pong meets an event on the way back too: with length 2, one at 0.5 comes again at
        // 3.5, which is -0.5 a period of 4 later.
        if (passes(event.time) || (WrapMode == WrapMode::PingPong && passes(-event.time))) passed.push_back(&event);
    }

    const auto order = [&](const AnimationEvent* event) {
        const bool isLast = endsLap(event->time);
        const float ahead = (Repeats() && isLast ? 0 : event->time * direction) - start;
        // Sorts by distance from the start of the step. The end of a lap and the start of the next
        // are equally far, so `!isLast` puts the end first; the pointer then keeps the clip's
        // order.
        return std::tuple(Repeats() ? Mathf::Repeat(ahead, period) : ahead, !isLast, event);
    };
    // Only what this call appended is sorted; events of states advanced earlier stay in front.
    std::ranges::sort(passed.begin() + static_cast<std::ptrdiff_t>(first), passed.end(), {}, order);
}

bool AnimationState::Repeats() const {
    // The length test also keeps CollectEvents from dividing by a period of 0.
    return (WrapMode == WrapMode::Loop || WrapMode == WrapMode::PingPong) && Length() > 0;
}

bool AnimationState::HasFinished() const {
    if (WrapMode != WrapMode::Once && WrapMode != WrapMode::Default) return false;
    return (Speed > 0 && Time >= Length()) || (Speed < 0 && Time <= 0);
}

float AnimationState::ClipTime() const {
    // Exactly at its length, even a loop shows its last pose and not its first.
    return Time == Length() ? Time : WrapTime(Time, Length(), WrapMode);
}

}  // namespace engine
