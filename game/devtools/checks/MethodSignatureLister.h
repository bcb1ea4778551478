#pragma once

#include <vector>

#include "engine/core/types/Type.h"

/// Lists, for tools, the methods of a type that can be called with up to two arguments of given types, or with scene
/// objects. A null argument type is not given.
namespace game::MethodSignatureLister {

using Methods = std::vector<const engine::Method*>;

/// Accessors are left out.
Methods ListMethods(const engine::Type& type, const engine::Type* argType1, const engine::Type* argType2);
/// Those that finish at once: the type's own before the inherited ones, and in each the class-wide ones last.
Methods ListAll(const engine::Type& type, const engine::Type* argType1, const engine::Type* argType2);
/// The class-wide ones of `ListAll`.
Methods ListSecondKind(const engine::Type& type, const engine::Type* argType1, const engine::Type* argType2);

}  // namespace game::MethodSignatureLister
