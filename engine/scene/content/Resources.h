#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/types/Type.h"
#include "engine/scene/content/Asset.h"

/// Content by its path under the content folder, without the extension. Include TypeBuilder.h to call the templates.
namespace engine::Resources {

Ref<Object> Load(const Type& type, std::string_view path);
Asset& Create(const Type& type, Ref<Object> owner);
Asset& Copy(const Asset& original, Ref<Object> owner);

/// An asset, or a prefab as `Load<GameObject>("prefabs/Name")`; loaded once and kept. Null when there is no such file,
/// and also, with a logged error, when it is faulty.
template <class T>
Ref<T> Load(std::string_view path) {
    return static_cast<T*>(Load(TypeOf<T>(), path).Get());
}

/// An asset made at run time. It is freed by the first scene change or `UnloadUnusedAssets` after its owner is gone.
template <class T>
Ref<T> Create(Ref<Object> owner) {
    return static_cast<T&>(Create(TypeOf<T>(), owner));
}
/// A run-time asset with the described fields of another.
template <class T>
Ref<T> Copy(Ref<T> original, Ref<Object> owner) {
    return static_cast<T&>(Copy(static_cast<const Asset&>(*original), owner));
}

void UnloadUnusedAssets();

/// The bytes of a content file, named with its extension. A path that leaves the content folder throws `ArgumentError`.
std::optional<std::string> ReadFile(std::string_view path);

}  // namespace engine::Resources
