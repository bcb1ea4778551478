/*
 * Describes the fields of a layer to the type system and reads its notes from text; a step that
 * cannot be read becomes a failure of the node that holds it.
 */
#include "engine/audio/AudioLayer.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/text/Format.h"
#include "engine/core/text/Node.h"
#include "engine/core/text/Text.h"
#include "engine/core/types/TypeBuilder.h"

namespace engine {
namespace {

constexpr std::string_view kRest = ".";
constexpr std::string_view kBarLine = "|";

// "0+4+7" gives {0, 4, 7}. One bad note refuses the whole step, and the message quotes that step.
std::vector<float> ParseChord(std::string_view step) {
    std::vector<float> chord;
    for (const std::string& note : Text::Split(step, '+')) {
        const std::optional<float> semitones = Text::ParseFloat(note);
        if (!semitones) throw ArgumentError(Format("\"{}\" is no note, chord or rest", step));
        chord.push_back(*semitones);
    }
    return chord;
}

}  // namespace

void AudioParameter::Describe(TypeBuilder<AudioParameter>& type) {
    type.Field("Name", &AudioParameter::Name);
    type.Field("Volume", &AudioParameter::Volume);
    type.Field("Pitch", &AudioParameter::Pitch);
}

void AudioPattern::Describe(TypeBuilder<AudioPattern>& type) {
    type.Field("Steps", &AudioPattern::Steps);
    type.ReadWith([](AudioPattern& pattern, const Node& node, ValueReader&) {
        try {
            pattern = Parse(node.AsText());
        } catch (const ArgumentError& error) {
            node.Fail(error.what());
        }
    });
}

// "0 . | 7+12" gives {{0}, {}, {7, 12}}: a rest is a step without notes, which takes its time but
// starts nothing, while bar lines and doubled spaces take no time. Text without steps gives an
// empty pattern, and `AudioInstance` then plays the clip as it is.
AudioPattern AudioPattern::Parse(std::string_view text) {
    AudioPattern pattern;
    for (const std::string& word : Text::Split(text, ' ')) {
        const std::string_view step = Text::Trim(word);
        if (step.empty() || step == kBarLine) continue;
        pattern.Steps.push_back(step == kRest ? std::vector<float>() : ParseChord(step));
    }
    return pattern;
}

void AudioLayer::Describe(TypeBuilder<AudioLayer>& type) {
    type.Field("Clip", &AudioLayer::Clip);
    type.Field("Notes", &AudioLayer::Notes);
    type.Field("Beats", &AudioLayer::Beats);
    type.Field("Volume", &AudioLayer::Volume);
    type.Field("Pitch", &AudioLayer::Pitch);
    type.Field("Scatter", &AudioLayer::Scatter);
    type.Field("Variant", &AudioLayer::Variant);
    type.Field("Parameters", &AudioLayer::Parameters);
}

}  // namespace engine
