/*
 * Puts a forgiving front on the asset store and reads raw content files. `Load` turns errors into
 * a log line and null, whereas `Create`, `Copy` and `ReadFile` let them through to the caller.
 */
#include "engine/scene/content/Resources.h"

#include <algorithm>
#include <filesystem>

#include "engine/core/Engine.h"
#include "engine/core/storage/Files.h"
#include "engine/core/types/TypeBuilder.h"
#include "engine/core/types/Values.h"
#include "engine/scene/Transform.h"
#include "engine/scene/content/AssetStore.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

/// Links are followed, so one that points outside does not pass either.
bool IsInside(const fs::path& path, const fs::path& folder) {
    // Both sides are resolved, because the folder may itself be reached through a link. With the
    // folder `/game/content`, a file that resolves to `/game/saves/a` becomes `../saves/a` and is
    // refused.
    std::error_code error;
    const fs::path below = fs::weakly_canonical(path, error).lexically_relative(fs::weakly_canonical(folder, error));
    return !below.empty() && *below.begin() != "..";
}

}  // namespace

Ref<Object> Resources::Load(const Type& type, std::string_view path) {
    try {
        if (&type == &TypeOf<GameObject>()) return AssetStore::Get().LoadPrefab(std::string(path));
        // Thrown inside the `try`, so a wrong type is logged like a faulty file.
        if (!type.IsA(TypeOf<Asset>())) throw ArgumentError(type.name + " is no asset");
        return AssetStore::Get().LoadAsset(type, std::string(path));
    } catch (const Error& error) {
        Log::Error(Format("Cannot load {}: {}", path, error.what()));
        return nullptr;
    }
}

Asset& Resources::Create(const Type& type, Ref<Object> owner) { return AssetStore::Get().Create(type, owner); }

Asset& Resources::Copy(const Asset& original, Ref<Object> owner) {
    Asset& copy = Create(original.GetType(), owner);
    copy.SetName(original.GetName());
    // References are handed over unchanged, so the copy shares the objects that the original
    // refers to. `OnValidate` comes last because it has to see the copied values.
    CopyValue(Value::OfObject(original), Value::OfObject(copy), [](Object* target) { return target; });
    copy.OnValidate();
    return copy;
}

void Resources::UnloadUnusedAssets() { AssetStore::Get().DestroyOrphans(); }

std::optional<std::string> Resources::ReadFile(std::string_view path) {
    const fs::path relative(path);
    const auto refuse = [&] { throw ArgumentError(Format("the path '{}' leaves the content folder", path)); };
    // Checked on the text alone, before the disk is touched. Even `a/../b`, which would stay
    // inside, is refused.
    if (relative.is_absolute() || path.find('\0') != std::string_view::npos || std::ranges::count(relative, "..") > 0)
        refuse();
    // The first folder that has the file wins. If it leads outside there, the call throws and does
    // not go on to the next folder.
    for (const std::string& folder : Engine::Current().Settings().contentFolders) {
        const fs::path file = folder / relative;
        if (!Files::Exists(file)) continue;
        if (!IsInside(file, folder)) refuse();
        return Files::Read(file);
    }
    return std::nullopt;
}

}  // namespace engine
