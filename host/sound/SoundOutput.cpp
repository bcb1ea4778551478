#include "host/sound/SoundOutput.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <fcntl.h>
#include <unistd.h>

#include "engine/audio/AudioPlayback.h"
#include "engine/core/Engine.h"

namespace host {

using namespace engine;

namespace {

constexpr int kOutputRate = 44100;
constexpr int kChannelCount = 1;
constexpr int kBufferSamples = 1024;  // 23 ms
constexpr int kNoFormatChanges = 0;   // whatever the device wants, the library converts to it

// The library's own channels cannot change a clip's pitch, so everything goes through its music hook.
void FillBuffer(void* mixer, Uint8* buffer, int bytes) {
    static_cast<Mixer*>(mixer)->Mix(
        {reinterpret_cast<float*>(buffer), static_cast<std::size_t>(bytes) / sizeof(float)});
}

/// The system's sound libraries print a screenful when there is no device; our one warning says it all.
class SilencedErrors {
public:
    SilencedErrors() {
        const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
        dup2(nowhere, STDERR_FILENO);
        close(nowhere);
    }
    ~SilencedErrors() {
        dup2(saved_, STDERR_FILENO);
        close(saved_);
    }

private:
    int saved_ = dup(STDERR_FILENO);
};

bool OpenDevice() {
    const SilencedErrors silenced;
    return SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
           Mix_OpenAudioDevice(kOutputRate, AUDIO_F32SYS, kChannelCount, kBufferSamples, nullptr, kNoFormatChanges) ==
               0;
}

}  // namespace

SoundOutput::SoundOutput() : mixer_(kOutputRate) {
    open_ = OpenDevice();
    if (open_) {
        Mix_HookMusic(FillBuffer, &mixer_);
        return;
    }
    Log::Warning(Format("No audio device, so there will be no sound: {}", SDL_GetError()));
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

SoundOutput::~SoundOutput() {
    if (!open_) return;
    Mix_HookMusic(nullptr, nullptr);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SoundOutput::Update() {
    if (!open_) return;
    mixer_.SetMuted(Engine::Current().IsPaused());
    mixer_.SetVoices(AudioPlayback::Get().Voices());
}

}  // namespace host
