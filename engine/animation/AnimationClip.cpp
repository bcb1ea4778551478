/*
 * Turns a content node into the tracks, events and length of a clip, and evaluates a track at a
 * time. ReadClip makes one TrackReader for each entry under an object; it gathers the keys in
 * curves of its own, then moves them into the track, eases them and lengthens the clip. The order
 * of steps matters: the wrap mode shapes the tangents, so it is read before the curves, and an
 * explicit length comes last because it overrides what they added up to.
 */
#include "engine/animation/AnimationClip.h"

#include <algorithm>

#include "engine/Scripting.h"
#include "engine/core/text/Text.h"
#include "engine/scene/content/ValueReader.h"

namespace engine {
namespace {

enum class Ease { Smooth, InOut, Linear, Step };

// An entry that is a plain value or a list has no place for an ease, so it takes the fallback.
Ease ReadEase(const Node& map, Ease fallback) {
    const Node* node = map.IsMap() ? map.Find("ease") : nullptr;
    if (!node) return fallback;
    const std::string& name = node->AsText();
    if (name == "smooth") return Ease::Smooth;
    if (name == "inout") return Ease::InOut;
    if (name == "linear") return Ease::Linear;
    if (name == "step") return Ease::Step;
    node->Fail("ease is smooth, inout, linear or step");
}

// The two keys must differ in time, or this divides by zero; TrackReader::AddKey refuses a second
// key at the same time.
float Slope(const Keyframe& from, const Keyframe& to) { return (to.value - from.value) / (to.time - from.time); }

/// The harmonic mean of two slopes, and flat at a peak: a curve with such tangents stays between its keys.
float FlowingTangent(float before, float after) {
    // Slopes 1 and 3 give 2 * 3 / 4 = 1.5, nearer the flatter one. Slopes 2 and -2 have a negative
    // product and give 0, so the zero sum is never divided by.
    return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

// Needs at least two keys, which ApplyEase checks: with none, `last` would wrap round to a huge
// index.
void Smooth(std::vector<Keyframe>& keys, bool loops) {
    const std::size_t last = keys.size() - 1;
    for (std::size_t i = 0; i <= last; ++i) {
        // Without a loop an end key has a neighbour on one side only, and keeps the tangents it
        // came with.
        if (!loops && (i == 0 || i == last)) continue;
        // In a loop the first and last key are one point of the motion. With keys 0 to 3, both
        // ends use the slope from 2 to 3 and the slope from 0 to 1, so they get the same tangent
        // and the seam has no kink.
        const std::size_t before = i == 0 ? last : i;
        const std::size_t after = i == last ? 0 : i;
        keys[i].inTangent = keys[i].outTangent =
            FlowingTangent(Slope(keys[before - 1], keys[before]), Slope(keys[after], keys[after + 1]));
    }
}

// InOut leaves the tangents as the keys were added, and Step changes only the outgoing ones.
void ApplyEase(AnimationCurve& curve, Ease ease, bool loops) {
    if (curve.Length() < 2) return;
    switch (ease) {
        case Ease::Smooth: Smooth(curve.keys, loops); break;
        case Ease::InOut: break;
        case Ease::Linear: curve.MakeLinear(); break;
        case Ease::Step:
            for (Keyframe& key : curve.keys) key.outTangent = Mathf::kInfinity;
            break;
    }
}

/// Reads one entry under an object of `curves` into a track of a clip.
class TrackReader {
public:
    TrackReader(AnimationClip& clip, const Node& object, const Node& entry)
        : clip_(clip), entry_(entry), track_(FindOrAddTrack(object)) {}

    // A map gives a key for each time, apart from "ease"; any other entry is a single key at time
    // 0.
    void Read(Ease defaultEase) {
        if (entry_.IsMap()) {
            for (const Node& key : entry_.AsMap()) {
                if (key.key != "ease") AddKey(ReadTime(key), key);
            }
        } else {
            AddKey(0, entry_);
        }
        if (width_ == 0) entry_.Fail("a curve needs a key");

        // One true or false among the keys makes the whole curve step, whatever ease is in force.
        const Ease ease = isFlag_ ? Ease::Step : ReadEase(entry_, defaultEase);
        for (std::size_t i = 0; i < width_; ++i) {
            // "position.y" has one number, which goes to parts[1]; a whole "position" puts its
            // numbers 0, 1 and 2 in the parts of the same index.
            AnimationCurve& part = track_.parts[part_.value_or(i)];
            // Entries can share a track: "position.x" and "position.y" fill different parts, but
            // "position" and "position.x" clash here.
            if (part.Length() > 0) entry_.Fail(Format("'{}' has a curve already", entry_.key));
            part = std::move(curves_[i]);
            ApplyEase(part, ease, clip_.WrapMode == WrapMode::Loop);
            clip_.Length = Mathf::Max(clip_.Length, part.EndTime());
        }
        track_.isScalar = !part_ && width_ == 1;
        CheckProperty();
    }

private:
    /// Takes a trailing ".x" or ".r" off the property.
    AnimationTrack& FindOrAddTrack(const Node& object) {
        // Content writes "." for the animated object itself, which a track stores as an empty
        // path.
        const std::string path = object.key == "." ? "" : object.key;
        std::string property = entry_.key;
        if (property.size() > 2 && property[property.size() - 2] == '.') {
            const std::size_t letter = std::string_view("xyzwrgba").find(property.back());
            // Colours and coordinates share the four parts: 'y' is at 1 and 'g' at 5, and both
            // give part 1.
            if (letter != std::string_view::npos) part_ = letter % 4;
        }
        if (part_) property.resize(property.size() - 2);

        for (AnimationTrack& track : clip_.Tracks) {
            if (track.path == path && track.property == property) return track;
        }
        return clip_.Tracks.emplace_back(AnimationTrack{path, property});
    }

    static float ReadTime(const Node& key) {
        const std::optional<float> time = Text::ParseFloat(key.key);
        if (!time || *time < 0) key.Fail(Format("'{}' is not a time", key.key));
        return *time;
    }

    // A list adds one key to each of the first `width` curves, a plain value to the first only. An
    // empty list is refused, so a `width_` of 0 still means that no key has been read.
    void AddKey(float time, const Node& value) {
        const std::size_t width = value.IsList() ? value.children.size() : 1;
        if (width == 0 || width > (part_ ? 1 : curves_.size()))
            value.Fail("a key has one to four numbers, and one for a part");
        if (width_ != 0 && width != width_) value.Fail("the keys of a curve differ in size");
        width_ = width;
        for (std::size_t i = 0; i < width; ++i) {
            const float number = ReadNumber(value.IsList() ? value.children[i] : value);
            if (curves_[i].AddKey({time, number}) < 0) value.Fail("two keys at the same time");
        }
    }

    float ReadNumber(const Node& node) {
        if (node.text != "true" && node.text != "false") return node.AsFloat();
        isFlag_ = true;
        return node.AsBool() ? 1 : 0;
    }

    // Runs on the name without its part, so "position.w" fails for its index 3, and
    // "Bobbing.Period" passes because a dot is left.
    void CheckProperty() const {
        const std::string& property = track_.property;
        if (property == AnimationTrack::kPosition || property == AnimationTrack::kRotation ||
            property == AnimationTrack::kScale) {
            if (part_ ? *part_ > 2 : width_ != 3) entry_.Fail(Format("{} has an x, a y and a z", property));
        } else if (property == AnimationTrack::kActive) {
            if (!track_.isScalar) entry_.Fail("active is true or false");
        } else if (!Text::Contains(property, ".")) {
            entry_.Fail(Format("unknown property '{}'", property));
        }
    }

    AnimationClip& clip_;
    const Node& entry_;
    // Has to be declared before `track_`: members are initialised in this order, and
    // FindOrAddTrack, which runs to initialise `track_`, sets it.
    std::optional<std::size_t> part_;
    // Refers into clip_.Tracks, where adding another track may move it, so one reader must finish
    // before the next is made.
    AnimationTrack& track_;
    std::array<AnimationCurve, 4> curves_;
    std::size_t width_ = 0;
    bool isFlag_ = false;
};

void ReadEvent(AnimationClip& clip, const Node& node) {
    node.AllowOnly({"time", "call", "text"});
    AnimationEvent event{node.Require("time").AsFloat(), node.Require("call").AsText()};
    if (event.time < 0) node.Fail("an event's time cannot be negative");
    if (const Node* text = node.Find("text")) event.text = text->AsText();

    clip.Length = Mathf::Max(clip.Length, event.time);
    // The upper bound puts an event behind those of the same time, so equal times keep their order
    // in the content.
    const auto place = std::ranges::upper_bound(clip.Events, event.time, {}, &AnimationEvent::time);
    clip.Events.insert(place, std::move(event));
}

void ReadClip(AnimationClip& clip, const Node& node, ValueReader& values) {
    node.AllowOnly({"name", "wrap", "length", "ease", "curves", "events"});
    if (const Node* name = node.Find("name")) clip.SetName(name->AsText());
    if (const Node* wrap = node.Find("wrap")) clip.WrapMode = values.Read<WrapMode>(*wrap);

    const Ease ease = ReadEase(node, Ease::Smooth);
    if (const Node* curves = node.Find("curves")) {
        for (const Node& object : curves->AsMap()) {
            for (const Node& entry : object.AsMap()) TrackReader(clip, object, entry).Read(ease);
        }
    }
    if (const Node* events = node.Find("events")) {
        for (const Node& event : events->AsList()) ReadEvent(clip, event);
    }
    // May cut the clip shorter than its curves, which keep their later keys. With a length of 1,
    // an event at 1 stays and one at 1.2 is dropped.
    if (const Node* length = node.Find("length")) {
        clip.Length = length->AsFloat();
        if (clip.Length < 0) length->Fail("a length cannot be negative");
        std::erase_if(clip.Events, [&clip](const AnimationEvent& event) { return event.time > clip.Length; });
    }
}

}  // namespace

Vector4 AnimationTrack::Evaluate(float time, Vector4 base) const {
    int index = 0;
    for (const AnimationCurve& part : parts) {
        if (!part.keys.empty()) base[index] = part.Evaluate(time);
        ++index;
    }
    return base;
}

void AnimationClip::Describe(TypeBuilder<AnimationClip>& type) {
    type.Base<Asset>();
    type.State("Length", &AnimationClip::Length);
    type.State("WrapMode", &AnimationClip::WrapMode);
    type.ReadWith(ReadClip);
}

}  // namespace engine
