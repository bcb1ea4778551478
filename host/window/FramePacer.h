#pragma once

#include <chrono>

namespace host {

/// Holds a loop to a frame rate by sleeping.
class FramePacer {
public:
    /// Returns when the next frame is due, with the seconds since it last returned. A rate below 1 stands for 60.
    double WaitForNextFrame(int framesPerSecond);

private:
    using Clock = std::chrono::steady_clock;

    Clock::time_point last_ = Clock::now();
    Clock::time_point due_ = last_;
};

}  // namespace host
