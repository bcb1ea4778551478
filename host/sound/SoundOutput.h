#pragma once

#include "host/sound/Mixer.h"

namespace host {

/// Makes the running engine audible, except in the background. Without an audio device it warns once and stays silent.
class SoundOutput {
public:
    SoundOutput();
    ~SoundOutput();
    SoundOutput(const SoundOutput&) = delete;
    SoundOutput& operator=(const SoundOutput&) = delete;

    bool IsOpen() const { return open_; }
    /// After each of the engine's frames.
    void Update();

private:
    Mixer mixer_;
    bool open_ = false;
};

}  // namespace host
