#pragma once

#include "engine/core/types/TypeBuilder.h"

/// Notes for authoring tools, which a description attaches to a field with `TypeBuilder::Annotate`.
namespace game::FieldAnnotations {

/// The number is one value of the enumeration.
template <class Enum>
engine::Annotation OneOf() {
    return {"OneOf", &engine::TypeOf<Enum>};
}

/// The number is any set of the enumeration's bits.
template <class Enum>
engine::Annotation FlagsOf() {
    return {"FlagsOf", &engine::TypeOf<Enum>};
}

/// Where the field is listed among its neighbours.
inline engine::Annotation Rank(int rank = 0) { return {"Rank", nullptr, rank}; }

}  // namespace game::FieldAnnotations
