#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/scene/content/Asset.h"

namespace engine {

/// One channel of recorded sound; never empty.
struct AudioSamples {
    /// Reads a WAVE file of 16-bit mono PCM, and throws `ArgumentError` for anything else.
    static AudioSamples FromWave(std::string_view bytes);

    int rate = 0;  ///< samples a second
    std::vector<std::int16_t> values;

    float Seconds() const { return static_cast<float>(values.size()) / static_cast<float>(rate); }
};

/// A .wav file.
class AudioClip final : public Asset {
public:
    static void Describe(TypeBuilder<AudioClip>& type);

    /// Shared, because the output's thread may still be playing them after the clip has gone. Null until decoded.
    std::shared_ptr<const AudioSamples> Samples;
};

}  // namespace engine
