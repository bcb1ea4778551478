/*
 * Checks the sample values the Mixer produces for given voices, and how SoundOutput behaves with
 * and without an audio device. Clips and mixer share one sample rate, so at speed 1 each output
 * sample advances one clip value.
 */
#include "host/sound/SoundOutput.h"

#include <gmock/gmock.h>

#include <cstdlib>

#include "engine/audio/AudioClip.h"
#include "tests/support/Stage.h"

using namespace engine;
using testing::Each;
using testing::FloatNear;
using testing::Pointwise;

namespace {

constexpr int kRate = 1000;
// As a 16-bit sample this is 3277 / 32768, about 0.1.
constexpr std::int16_t kTenth = 3277;

AudioVoice Voice(std::vector<std::int16_t> values, bool loop, float speed = 1) {
    return {1, std::make_shared<AudioSamples>(AudioSamples{kRate, std::move(values)}), loop, 1, speed};
}

std::vector<float> Mix(host::Mixer& mixer, std::size_t count) {
    // The buffer starts at 9, far out of range, so a sample the mixer fails to write is noticed.
    std::vector<float> samples(count, 9);
    mixer.Mix(samples);
    return samples;
}

TEST(Mixer, ResamplesAOneShotAndPlaysItOnlyOnce) {
    host::Mixer mixer(kRate);
    const std::vector voices{Voice({0, kTenth, -kTenth}, false, 0.5f)};
    mixer.SetVoices(voices);
    // At half speed every second sample is the mean of its neighbours, and the last value fades
    // towards silence.
    EXPECT_THAT(Mix(mixer, 8), Pointwise(FloatNear(0.001f), std::vector{0.f, .05f, .1f, 0.f, -.1f, -.05f, 0.f, 0.f}));
    mixer.SetVoices(voices);
    EXPECT_THAT(Mix(mixer, 8), Each(0));
}

TEST(Mixer, ALoopMutesAndStopsWithoutAClick) {
    host::Mixer mixer(kRate);
    mixer.SetVoices(std::vector{Voice({kTenth, kTenth, kTenth}, true, 7.3f)});
    // At speed 7.3 each step passes the end of the three-value loop more than once. The first 50
    // samples are left unchecked.
    Mix(mixer, 50);
    EXPECT_THAT(Mix(mixer, 50), Each(FloatNear(0.1f, 0.001f)));
    mixer.SetMuted(true);
    EXPECT_EQ(Mix(mixer, 50).back(), 0);
    mixer.SetMuted(false);
    Mix(mixer, 50);

    mixer.SetVoices({});
    const std::vector<float> tail = Mix(mixer, 50);
    // Removing the voice must fade it out: still near 0.1 at first, silent within 50 samples.
    EXPECT_GT(tail.front(), 0.09f);
    EXPECT_EQ(tail.back(), 0);
}

TEST(SoundOutput, OpensADeviceOrElseWarnsOnce) {
    test::Stage stage;
    for (const bool hasDevice : {true, false}) {
        // SDL reads the variable when audio starts, so it is set before the output is created.
        setenv("SDL_AUDIODRIVER", hasDevice ? "dummy" : "none", 1);
        host::SoundOutput output;
        output.Update();
        EXPECT_EQ(output.IsOpen(), hasDevice);
        EXPECT_EQ(stage.CountLogged("No audio device"), hasDevice ? 0 : 1);
    }
    unsetenv("SDL_AUDIODRIVER");
}

}  // namespace
