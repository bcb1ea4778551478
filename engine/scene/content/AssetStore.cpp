/*
 * Loads assets, YAML documents and prefabs, and keeps them so that later requests share them.
 * `LoadAsset` and `LoadInPlace` look for a key in `loaded_` and otherwise have `Build` make, list
 * and fill the asset, by a decoder or by `Read`, which merges in the base files first. Assets made
 * by `Create` are kept apart with their owners; `Destroy` only marks them, and `FreeDestroyed`
 * releases them.
 */
#include "engine/scene/content/AssetStore.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/content/Resources.h"
#include "engine/scene/content/SceneBuilder.h"

namespace engine {
namespace {

constexpr std::string_view kBaseKey = "base";

std::unique_ptr<Asset> MakeAsset(const Type& type) {
    // The cast is not checked, so `type` must describe a kind of `Asset`.
    return std::unique_ptr<Asset>(static_cast<Asset*>(type.MakeObject().release()));
}

void AppendContents(const Node& node, std::string& text) {
    // The separators keep key "ab" with text "c" apart from key "a" with text "bc"; the closing
    // mark tells a child from a sibling.
    text.append(node.key).append(1, '\0').append(node.text).append(1, '\1');
    for (const Node& child : node.children) AppendContents(child, text);
    text += '\2';
}

/// Maps merge key by key; anything else is replaced.
void Overlay(Node& below, const Node& above) {
    if (!below.IsMap() || !above.IsMap()) {
        below = above;
        return;
    }
    for (const Node& entry : above.children) {
        const auto same = std::ranges::find(below.children, entry.key, &Node::key);
        // Laying {size: {y: 5}} over {speed: 1, size: {x: 1, y: 2}} gives {speed: 1, size: {x: 1,
        // y: 5}}.
        same == below.children.end() ? below.children.push_back(entry) : Overlay(*same, entry);
    }
}

}  // namespace

const Node* AssetStore::Document(const std::string& path) {
    if (const auto known = documents_.find(path); known != documents_.end()) return &known->second;
    const std::string file = path + ".yaml";
    const std::optional<std::string> text = Resources::ReadFile(file);
    return text ? &documents_.emplace(path, ParseYaml(*text, file)).first->second : nullptr;
}

Asset* AssetStore::LoadAsset(const Type& type, const std::string& path) {
    // With the type in the key, one path can be loaded as two types, each with its own asset.
    const std::string key = type.name + " " + path;
    if (const auto known = loaded_.find(key); known != loaded_.end()) return known->second.get();

    // The first extension with a file wins; YAML is tried only when none has one.
    for (const std::string& extension : type.extensions) {
        const std::optional<std::string> bytes = Resources::ReadFile(path + extension);
        if (!bytes) continue;
        return &Build(type, key, path, [&](Asset& asset) {
            try {
                type.decode(Value::OfObject(asset).address, *bytes);
                asset.OnValidate();
            } catch (const std::exception& error) {
                throw ContentError(Format("{}{}: {}", path, extension, error.what()));
            }
        });
    }
    const Node* document = Document(path);
    return document ? &Build(type, key, path, [&](Asset& asset) { Read(*document, asset); }) : nullptr;
}

Asset& AssetStore::LoadInPlace(const Type& type, const Node& node) {
    const std::string place = Format("{}:{}", *node.file, node.line);
    std::string key = type.name + " " + place;
    // Position alone would not tell apart two nodes on the same line.
    AppendContents(node, key);
    if (const auto known = loaded_.find(key); known != loaded_.end()) return *known->second;
    return Build(type, key, place, [&](Asset& asset) { Read(node, asset); });
}

// The asset is listed before it is read, so that assets which refer to each other find each other.
Asset& AssetStore::Build(const Type& type, const std::string& key, const std::string& path,
                         const std::function<void(Asset&)>& fill) {
    Asset& asset = *loaded_.emplace(key, MakeAsset(type)).first->second;
    asset.path_ = path;
    // Without a slash, `npos + 1` wraps to 0 and the whole path is the name.
    asset.name_ = path.substr(path.rfind('/') + 1);
    try {
        fill(asset);
    } catch (...) {
        // Otherwise a later load would find the half-read asset instead of trying again.
        loaded_.erase(key);
        throw;
    }
    return asset;
}

void AssetStore::Read(const Node& node, Asset& asset) {
    Blaming(node, [&] {
        const RecursionGuard guard;
        ValueReader().Read(WithBase(node), Value::OfObject(asset));
        asset.OnValidate();
    });
}

Node AssetStore::WithBase(const Node& node) {
    const Node* baseName = node.IsMap() ? node.Find(kBaseKey) : nullptr;
    if (!baseName) return node;
    const RecursionGuard guard;
    const Node* base = nullptr;
    Blaming(*baseName, [&] { base = Document(baseName->AsText()); });
    if (!base) baseName->Fail(Format("there is no asset '{}'", baseName->text));
    // The base resolves its own base first, so the outermost file is laid down first and `node`
    // wins over all of them.
    Node merged = WithBase(*base);
    Overlay(merged, node);
    // `base` is an instruction to the store and must not reach the reader as a field.
    std::erase_if(merged.children, [](const Node& entry) { return entry.key == kBaseKey; });
    return merged;
}

GameObject* AssetStore::LoadPrefab(const std::string& path) {
    Ref<GameObject>& prefab = prefabs_[path];
    // An empty entry means that the prefab was not built yet or is gone, and it is built anew if
    // its document exists.
    if (prefab || !Document(path)) return prefab.Get();
    const RecursionGuard guard;
    SceneBuilder builder;
    // Entered before `Finish`, so that a lookup of the same path during that call finds this
    // object.
    prefab = builder.Add(PlanPrefab(path));
    builder.Finish();
    return prefab.Get();
}

Asset& AssetStore::Create(const Type& type, Ref<Object> owner) {
    created_.push_back({MakeAsset(type), owner});
    // `path_` stays empty, which is how `Destroy` tells these assets from loaded content.
    created_.back().asset->name_ = type.name;
    return *created_.back().asset;
}

void AssetStore::Destroy(Asset& asset) {
    if (!asset.path_.empty()) return Log::Error(Format("{} is content and cannot be destroyed", asset.path_), asset);
    // The memory stays until `FreeDestroyed`.
    asset.Expire();
    anyDestroyed_ = true;
}

// An asset is made after its owner, so one pass also catches those that other orphans own.
void AssetStore::DestroyOrphans() {
    for (const RuntimeAsset& each : created_) {
        if (!each.owner) Destroy(*each.asset);
    }
}

void AssetStore::FreeDestroyed() {
    // The flag spares the scan when nothing was destroyed since the last call.
    if (!std::exchange(anyDestroyed_, false)) return;
    std::erase_if(created_, [](const RuntimeAsset& each) { return !each.asset->IsAlive(); });
}

}  // namespace engine
