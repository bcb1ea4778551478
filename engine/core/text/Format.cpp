/*
 * Turns values into text for messages. The constructors here reduce vectors and objects to
 * strings, and FormatList hands each argument to the fmt library under its own kind, so that
 * number specs still apply.
 */
#include "engine/core/text/Format.h"

#include <fmt/args.h>
#include <fmt/format.h>

#include "engine/core/Object.h"
#include "engine/math/Vector3.h"

namespace engine {

FormatArgument::FormatArgument(const Vector2& value) : text(fmt::format("({:g}, {:g})", value.x, value.y)) {}
FormatArgument::FormatArgument(const Vector3& value)
    : text(fmt::format("({:g}, {:g}, {:g})", value.x, value.y, value.z)) {}
FormatArgument::FormatArgument(const Object& value) : text(value.GetName()) {}
FormatArgument::FormatArgument(const Object* value) : text(value ? value->GetName() : "null") {}
FormatArgument::FormatArgument(const UntypedRef& value) : FormatArgument(value.GetObject()) {}

std::string FormatList(std::string_view pattern, std::initializer_list<FormatArgument> arguments) {
    fmt::dynamic_format_arg_store<fmt::format_context> store;
    for (const FormatArgument& argument : arguments) {
        switch (argument.kind) {
            // The store keeps a view and no copy, so the argument must live until vformat returns;
            // the caller's list sees to that.
            case FormatArgument::Kind::Text: store.push_back(std::string_view(argument.text)); break;
            case FormatArgument::Kind::Integer: store.push_back(argument.integer); break;
            // Narrowed back to float for its shortest digits: 0.1f shows as 0.1, where the widened
            // double would give 0.10000000149011612.
            case FormatArgument::Kind::Float: store.push_back(static_cast<float>(argument.real)); break;
            case FormatArgument::Kind::Double: store.push_back(argument.real); break;
        }
    }
    return fmt::vformat(pattern, store);
}

}  // namespace engine
