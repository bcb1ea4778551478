/*
 * Reads a value from a component without knowing its class, by walking the members that its type
 * and base types describe. FindInFields does the walk, and each public function hands it a reader
 * that either answers or passes.
 */
#include "game/presentation/animation/ComponentReadings.h"

#include <optional>

#include "engine/Scripting.h"

namespace game {

using namespace engine;

namespace {

/// The first answer that `read` gives for a field.
template <class Result, class Read>
Result FindInFields(const Component& source, std::string_view what, Read read) {
    const Value self = Value::OfObject(source);
    for (const Type* type = self.type; type; type = type->base) {
        for (const Member& member : type->members) {
            // Properties are passed over before they are read.
            if (member.kind == Member::Kind::Property) continue;
            // The optional is tested, not the value in it, so a 0 or false is a valid answer and
            // ends the walk.
            if (const std::optional<Result> result = read(member, member.Read(self))) return *result;
        }
    }
    throw ArgumentError(Format("the {} of {} has no {}", self.type->name, source, what));
}

template <class T>
std::optional<T> CopyOf(const Value& value) {
    const T* typed = value.As<T>();
    return typed ? std::optional(*typed) : std::nullopt;
}

}  // namespace

float ReadFirstNumber(const Component& source) {
    return FindInFields<float>(source, "number",
                               [](const Member&, const Value& value) { return CopyOf<float>(value); });
}

Vector2 ReadFirstPair(const Component& source) {
    const float* first = nullptr;
    return FindInFields<Vector2>(source, "pair of numbers", [&first](const Member&, const Value& value) {
        const float* number = value.As<float>();
        // This test comes before the float is remembered, so that a float is not paired with
        // itself. After a single float, a vector that comes before the second one is the answer.
        if (number && first) return std::optional(Vector2{*first, *number});
        if (number) first = number;
        return CopyOf<Vector2>(value);
    });
}

bool ReadFirstStateFlag(const Component& source) {
    return FindInFields<bool>(source, "state flag", [](const Member& member, const Value& value) {
        // A flag registered as a field yields no answer, and the walk goes on to the next member.
        return member.kind == Member::Kind::State ? CopyOf<bool>(value) : std::nullopt;
    });
}

}  // namespace game
