#pragma once

namespace engine {

/// The engine's clock, in seconds. Sums are kept as doubles so that a long run does not drift.
struct Clock {
    static constexpr float kFixedStep = 0.02f;
    static constexpr float kLongestFrame = 1.0f / 3;

    void Advance(double realSeconds);
    /// Takes one physics step off the time that physics is behind; false when less than a step is left.
    bool TakeFixedStep();

    double time = 0;
    double realtime = 0;
    double fixedTime = 0;
    double sceneLoadTime = 0;
    float delta = 0;
    float unscaledDelta = 0;
    float scale = 1;
    int frame = 0;
    bool inFixedStep = false;
};

namespace Time {

/// Game time at the start of this frame, counted from the program's start. It follows the time scale.
float Now();
/// Game time since the last frame; the fixed step inside physics.
float Delta();
float SinceSceneLoad();
/// Runs on while the time scale is 0.
float Realtime();
float UnscaledDelta();
/// The first frame is 1.
int FrameCount();
float Scale();
/// Takes effect with the next frame. A negative or non-finite scale is refused.
void SetScale(float scale);

}  // namespace Time
}  // namespace engine
