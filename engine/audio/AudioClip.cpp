/*
 * Decodes the bytes of a WAVE file into the samples of a clip. FromWave checks the file header,
 * finds and checks the format chunk, and only then copies the data chunk. FindChunk and ReadRaw
 * compare sizes before they read, so a file that ends too soon raises an ArgumentError.
 */
#include "engine/audio/AudioClip.h"

#include <bit>
#include <cstring>

#include "engine/core/text/Format.h"
#include "engine/core/types/TypeBuilder.h"

namespace engine {
namespace {

static_assert(std::endian::native == std::endian::little, "WAVE files are copied as they are");

constexpr std::size_t kFileHeaderSize = 12;
constexpr std::size_t kChunkHeaderSize = 8;
constexpr std::uint16_t kPcmEncoding = 1;
constexpr std::uint32_t kHighestRate = 384000;

// Matches the start of the "fmt " chunk byte for byte: 2 + 2 + 4 + 4 + 2 + 2 = 16 with no padding.
// ReadRaw copies it in one piece, so the order and widths of the fields must stay.
struct WaveFormat {
    std::uint16_t encoding;
    std::uint16_t channels;
    std::uint32_t rate;
    std::uint32_t bytesPerSecond;
    std::uint16_t bytesPerFrame;
    std::uint16_t bitsPerSample;
};

template <class T>
T ReadRaw(std::string_view bytes) {
    if (bytes.size() < sizeof(T)) throw ArgumentError("the sound file is cut short");
    T value;
    // Copied and not cast, because the bytes may lie at an address that does not suit T.
    std::memcpy(&value, bytes.data(), sizeof(T));
    return value;
}

std::string_view FindChunk(std::string_view file, std::string_view name) {
    for (std::size_t at = kFileHeaderSize; at + kChunkHeaderSize <= file.size();) {
        // The size follows the name, so `name` must have its full four characters, as in "fmt "
        // with its space.
        const std::size_t size = ReadRaw<std::uint32_t>(file.substr(at + name.size()));
        const std::string_view body = file.substr(at + kChunkHeaderSize, size);
        // substr stops at the end of the file, so a body shorter than its stated size shows that
        // bytes are missing.
        if (body.size() < size) throw ArgumentError("the sound file is cut short");
        if (file.substr(at).starts_with(name)) return body;
        // A chunk of 5 bytes moves on by 8 + 5 + 1 = 14.
        at += kChunkHeaderSize + size + size % 2;  // chunks start on even bytes
    }
    throw ArgumentError(Format("the sound file has no \"{}\" chunk", name));
}

}  // namespace

AudioSamples AudioSamples::FromWave(std::string_view bytes) {
    if (bytes.size() < kFileHeaderSize || !bytes.starts_with("RIFF") || bytes.substr(8, 4) != "WAVE") {
        throw ArgumentError("not a WAVE file");
    }
    const auto format = ReadRaw<WaveFormat>(FindChunk(bytes, "fmt "));
    if (format.encoding != kPcmEncoding || format.channels != 1 || format.bitsPerSample != 16) {
        throw ArgumentError("a sound must be 16-bit mono PCM");
    }
    // A rate of 0 would make AudioSamples::Seconds divide by zero.
    if (format.rate == 0 || format.rate > kHighestRate) throw ArgumentError("the sample rate is out of range");

    const std::string_view data = FindChunk(bytes, "data");
    // The division drops an odd last byte: 7 bytes make 3 samples, and the copy below takes 6
    // bytes.
    AudioSamples samples{static_cast<int>(format.rate), std::vector<std::int16_t>(data.size() / sizeof(std::int16_t))};
    if (samples.values.empty()) throw ArgumentError("the sound file holds no samples");
    std::memcpy(samples.values.data(), data.data(), samples.values.size() * sizeof(std::int16_t));
    return samples;
}

void AudioClip::Describe(TypeBuilder<AudioClip>& type) {
    type.Base<Asset>();
    // FromWave throws before the assignment, so a bad file leaves Samples as it was.
    type.DecodeWith({".wav"}, [](AudioClip& clip, const std::string& bytes) {
        clip.Samples = std::make_shared<const AudioSamples>(AudioSamples::FromWave(bytes));
    });
}

}  // namespace engine
