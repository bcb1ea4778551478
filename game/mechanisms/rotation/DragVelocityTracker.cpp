/*
 * Keeps the recent positions of a drag as timed samples and, once updated, replaces them with one
 * velocity that then shrinks toward zero. The sample list decides the mode: while it holds
 * anything, `Update` performs the release; when it is empty, `Update` decelerates. The owner
 * therefore adds samples throughout the drag and calls `Update` just after it.
 */
#include "game/mechanisms/rotation/DragVelocityTracker.h"

#include <algorithm>

#include "engine/Scripting.h"

namespace game {

using namespace engine;

void DragVelocityTracker::Sample::Describe(TypeBuilder<Sample>& type) {
    type.State("Time", &Sample::Time);
    type.State("Value", &Sample::Value);
}

void DragVelocityTracker::Describe(TypeBuilder<DragVelocityTracker>& type) {
    type.Field("Window", &DragVelocityTracker::Window);
    type.Field("Deceleration", &DragVelocityTracker::Deceleration);
    type.Field("ReleaseDeceleration", &DragVelocityTracker::ReleaseDeceleration);
    type.Field("LogSamples", &DragVelocityTracker::LogSamples);
    type.State("Samples", &DragVelocityTracker::Samples);
    type.State("Velocity", &DragVelocityTracker::Velocity);
}

void DragVelocityTracker::AddSample(float time, const Vector3& value) {
    Samples.push_back({time, value});
    const auto isRecent = [&](const Sample& sample) { return time - sample.Time <= Window; };
    Samples.erase(Samples.begin(), std::find_if(Samples.begin(), Samples.end(), isRecent));
    Trace("sample");
}

void DragVelocityTracker::Update(float dt) {
    if (!Samples.empty()) {
        Release();
    } else if (const float speed = Velocity.Magnitude(); speed > 0) {
        // Scaling the vector keeps its direction, and the floor of 0 stops it instead of reversing
        // it: at speed 10 and deceleration 80, 0.1 s leaves 2, and 0.2 s leaves 0.
        Velocity *= Mathf::Max(speed - Deceleration * dt, 0.0f) / speed;
    }
    Trace("update");
}

void DragVelocityTracker::Reset() {
    Velocity = Vector3::Zero();
    Samples.clear();
    Trace("reset");
}

void DragVelocityTracker::Release() {
    // Repeating the newest value now drops the samples of a finger that has rested since.
    const Vector3 newest = Samples.back().Value;
    AddSample(Time::Now(), newest);
    // Divides by the whole window, not by the time the samples span, so a short flick counts for
    // less: 10 units within 0.1 s give 50 per second at a window of 0.2.
    Velocity = Window > 0 ? (newest - Samples.front().Value) / Window : Vector3::Zero();
    Samples.clear();
    if (Velocity.Magnitude() / ReleaseDeceleration > 0) Deceleration = ReleaseDeceleration;
}

void DragVelocityTracker::Trace(const char* operation) const {
    if (!LogSamples) return;
    const Vector3 newest = Samples.empty() ? Vector3::Zero() : Samples.back().Value;
    Log::Info(
        Format("Drag velocity {}: {} samples, newest {}, velocity {}", operation, Samples.size(), newest, Velocity));
}

}  // namespace game
