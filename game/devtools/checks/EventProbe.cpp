/*
 * Reports a pass or fail to the running test when the chosen event occurs. Forwarded callbacks,
 * `Start` and the checks in `Update` all end in `Fire`, which drops every kind but `OnEvent`.
 * `Start` must run before `Update`, since it sets the time and frame that the waits count from.
 */
#include "game/devtools/checks/EventProbe.h"

#include "engine/Scripting.h"
#include "game/devtools/harness/SceneTestSignals.h"

namespace game {

using namespace engine;

void EventProbe::Describe(TypeBuilder<EventProbe>& type) {
    type.Base<CallbackListener>();
    type.Field("AfterFrames", &EventProbe::AfterFrames);
    type.Field("AfterSeconds", &EventProbe::AfterSeconds);
    type.Field("OnEvent", &EventProbe::OnEvent);
    type.Field("Outcome", &EventProbe::Outcome);
    type.State("StartFrame", &EventProbe::StartFrame);
    type.State("StartTime", &EventProbe::StartTime);
}

void EventProbe::Fire(ProbeEvent kind) {
    if (kind != OnEvent) return;
    if (Outcome == ProbeOutcome::Fail) {
        SceneTestSignals::Fail(GetGameObject());
    } else {
        SceneTestSignals::Pass(GetGameObject());
    }
    // Disarms both waits: the clock never reaches infinity, and 0 frames fails the `>= 1` test.
    // Other events can still report again.
    AfterFrames = 0;
    AfterSeconds = 0;
    StartFrame = std::numeric_limits<int>::min();
    StartTime = Mathf::kInfinity;
}

void EventProbe::Start() {
    StartTime = Time::Now();
    StartFrame = Time::FrameCount();
    Fire(ProbeEvent::Start);
}

void EventProbe::Update() {
    Fire(ProbeEvent::Update);
    if (StartTime + AfterSeconds <= Time::Now()) Fire(ProbeEvent::AfterSeconds);
    // Started in frame 10 with `AfterFrames` at 3, this first holds in frame 13.
    if (AfterFrames >= 1 && Time::FrameCount() - AfterFrames >= StartFrame) Fire(ProbeEvent::AfterFrames);
}

}  // namespace game
