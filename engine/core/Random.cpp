/*
 * Draws every value from one `Generator` in an engine slot, seeded from the settings on first use,
 * so the same seed and the same order of calls give the same results.
 */
#include "engine/core/Random.h"

#include <cstdint>

#include "engine/core/Engine.h"
#include "engine/core/Slot.h"

namespace engine {
namespace {

/// SplitMix64. The standard library's distributions differ between its makers, so none is used.
struct Generator {
    std::uint64_t state = Engine::Current().Settings().seed;

    std::uint64_t Next() {
        std::uint64_t bits = state += 0x9e3779b97f4a7c15;
        bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
        bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
        return bits ^ (bits >> 31);
    }
};

}  // namespace

// Keeps the top 24 bits, which a float holds exactly: the largest result is 1 - 2^-24.
float Random::Value() { return static_cast<float>(Slot<Generator>().Next() >> 40) * 0x1p-24f; }

float Random::Range(float low, float high) { return low + (high - low) * Value(); }

int Random::Range(int low, int high) {
    if (high <= low) return low;
    // Taken in 64 bits, as the difference can exceed an int. For 3 to 7 the span is 4 and the
    // results are 3 to 6.
    const auto span = static_cast<std::uint64_t>(std::int64_t{high} - low);
    return static_cast<int>(low + static_cast<std::int64_t>(Slot<Generator>().Next() % span));
}

Vector3 Random::InsideUnitSphere() {
    // About half of the tries land in the sphere, so the number of draws varies between calls.
    for (;;) {
        const Vector3 point{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (point.SqrMagnitude() <= 1) return point;
    }
}

}  // namespace engine
