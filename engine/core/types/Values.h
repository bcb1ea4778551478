#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/types/Type.h"

namespace engine {

/// Copies the fields of `from` into `to`, which is of the same type; `redirect` may swap the target of each reference.
void CopyValue(const Value& from, const Value& to, const std::function<Object*(Object*)>& redirect);

/// One line of JSON. Vectors and lists are arrays, enumerations numbers, references the object's name or null.
std::string ToJson(const Value& value);

/// Follows "member.member..." from `start`; a number steps into a list. Throws when the path leads nowhere.
Value FollowPath(Value start, std::string_view path);

/// Write access to a described number or flag of an object, such as "Speed" or "Offset.y". The path is looked up once;
/// `Get` and `Set` allocate nothing.
class NumberBinding {
public:
    NumberBinding() = default;
    /// Throws `ArgumentError` unless the path leads through writable members to a number or flag.
    NumberBinding(Object& object, std::string_view path);

    /// False once the object is destroyed; `Get` then answers 0 and `Set` does nothing.
    explicit operator bool() const { return static_cast<bool>(object_); }
    float Get() const;
    void Set(float number) const;

private:
    struct Step {
        const Member* member;
        Value scratch;  ///< where a property's value is kept while it is changed
    };

    double Visit(std::size_t index, const Type& type, void* self, const float* newNumber) const;

    Ref<Object> object_;
    std::vector<Step> steps_;
};

}  // namespace engine
