/*
 * Keeps game, real and physics time in one `Clock` in an engine slot, which the `Time` functions
 * read. `Advance` moves the first two. `TakeFixedStep` lets physics catch up and has to be called
 * until it returns false, as `Delta` answers with the fixed step until then.
 */
#include "engine/core/Time.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Slot.h"

namespace engine {

void Clock::Advance(double realSeconds) {
    const double unscaled = std::min<double>(realSeconds, kLongestFrame);
    // Limited again after scaling: 0.5 real seconds at scale 2 give 1/3 unscaled, then 2/3 cut to
    // 1/3, while `realtime` gains the full 0.5.
    const double scaled = std::min<double>(unscaled * scale, kLongestFrame);
    unscaledDelta = static_cast<float>(unscaled);
    delta = static_cast<float>(scaled);
    time += scaled;
    realtime += realSeconds;
    ++frame;
}

bool Clock::TakeFixedStep() {
    // With `time` at 0.05 and `fixedTime` at 0, two steps fit; the 0.01 left over waits for a
    // later frame.
    inFixedStep = fixedTime + kFixedStep <= time;
    if (inFixedStep) fixedTime += kFixedStep;
    return inFixedStep;
}

float Time::Now() { return static_cast<float>(Slot<Clock>().time); }

float Time::Delta() {
    const Clock& clock = Slot<Clock>();
    return clock.inFixedStep ? Clock::kFixedStep : clock.delta;
}

// Subtracts as doubles, before narrowing to float costs precision.
float Time::SinceSceneLoad() { return static_cast<float>(Slot<Clock>().time - Slot<Clock>().sceneLoadTime); }
float Time::Realtime() { return static_cast<float>(Slot<Clock>().realtime); }
float Time::UnscaledDelta() { return Slot<Clock>().unscaledDelta; }
int Time::FrameCount() { return Slot<Clock>().frame; }
float Time::Scale() { return Slot<Clock>().scale; }

void Time::SetScale(float scale) {
    if (std::isfinite(scale) && scale >= 0) {
        Slot<Clock>().scale = scale;
    } else {
        Log::Error(Format("Refused the time scale {}", scale));
    }
}

}  // namespace engine
