#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "engine/math/AnimationCurve.h"

namespace engine {

class AudioClip;

/// What a named parameter does to a sound. A parameter is 0 until it is set; a curve without keys has no effect.
struct AudioParameter {
    static void Describe(TypeBuilder<AudioParameter>& type);

    std::string Name;
    AnimationCurve Volume;  ///< value to a factor
    AnimationCurve Pitch;   ///< value to semitones
};

/// A line of notes, written as steps apart by spaces: semitones ("7", "-5"), a chord ("0+4+7") or a rest (".").
/// A "|" is only for the eye.
struct AudioPattern {
    static void Describe(TypeBuilder<AudioPattern>& type);
    /// Throws `ArgumentError` for a step that is none of these.
    static AudioPattern Parse(std::string_view text);

    std::vector<std::vector<float>> Steps;
};

/// One instrument of a sound: a clip played as it is, or once for each note of a pattern.
struct AudioLayer {
    static void Describe(TypeBuilder<AudioLayer>& type);

    Ref<AudioClip> Clip;
    AudioPattern Notes;
    float Beats = 1;  ///< the length of a step of `Notes`
    float Volume = 1;
    float Pitch = 0;      ///< semitones
    float Scatter = 0;    ///< semitones; each note is detuned by up to this much, so that repeats differ
    std::string Variant;  ///< when set, the layer is heard only while the switch selects it
    std::vector<AudioParameter> Parameters;
};

}  // namespace engine
