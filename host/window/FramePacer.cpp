#include "host/window/FramePacer.h"

#include <algorithm>
#include <thread>
#include <utility>

namespace host {

double FramePacer::WaitForNextFrame(int framesPerSecond) {
    constexpr int kDefaultRate = 60;
    const auto period =
        Clock::duration(std::chrono::seconds(1)) / (framesPerSecond > 0 ? framesPerSecond : kDefaultRate);
    // Counting from when the last frame was due keeps the rate exact; time that a slow frame lost is not made up.
    due_ = std::max(due_ + period, Clock::now());
    std::this_thread::sleep_until(due_);
    const Clock::time_point now = Clock::now();
    return std::chrono::duration<double>(now - std::exchange(last_, now)).count();
}

}  // namespace host
