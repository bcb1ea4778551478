/*
 * Derives progress from a stored start time and the game clock on each query, so the timer needs
 * no update per frame.
 */
#include "game/flow/support/CurveTimer.h"

#include "engine/Scripting.h"

namespace game {

using namespace engine;

void CurveTimer::Describe(TypeBuilder<CurveTimer>& type) {
    type.State("StartTime", &CurveTimer::StartTime);
    type.Field("From", &CurveTimer::From);
    type.Field("To", &CurveTimer::To);
    type.Field("Duration", &CurveTimer::Duration);
    type.Field("Curve", &CurveTimer::Curve);
    type.Property("IsRunning", &CurveTimer::get_IsRunning);
    type.Property("Progress", &CurveTimer::get_Progress);
}

void CurveTimer::Start(float from, float to, float duration) {
    StartTime = Time::Now();
    From = from;
    To = to;
    Duration = duration;
}

float CurveTimer::get_Progress() const {
    if (!get_IsRunning()) return 0;
    // Started at 10 with a duration of 4, it gives 0.25 at 11 and 1.5 at 16. A duration of zero or
    // less counts as complete at once, which also avoids dividing by zero.
    return Duration <= 0 ? 1 : (Time::Now() - StartTime) / Duration;
}

float CurveTimer::Evaluate() const {
    const float progress = get_Progress();
    return Mathf::Lerp(From, To, Curve.keys.empty() ? progress : Curve.Evaluate(progress));
}

}  // namespace game
