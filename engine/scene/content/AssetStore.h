#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Slot.h"
#include "engine/core/text/Node.h"
#include "engine/core/types/Type.h"
#include "engine/scene/content/Asset.h"

namespace engine {

class GameObject;

/// Owns the assets and reads each content file once. The game goes through `Resources` instead. The loading operations
/// answer null for a file that is not there, and throw `ContentError` for a faulty one.
class AssetStore {
public:
    static AssetStore& Get() { return Slot<AssetStore>(); }

    /// The YAML file at a path without its extension.
    const Node* Document(const std::string& path);
    Asset* LoadAsset(const Type& type, const std::string& path);
    GameObject* LoadPrefab(const std::string& path);
    /// An asset written in place. Every instance of a prefab gets the same one.
    Asset& LoadInPlace(const Type& type, const Node& node);

    Asset& Create(const Type& type, Ref<Object> owner);
    void Destroy(Asset& asset);
    void DestroyOrphans();
    void FreeDestroyed();

private:
    struct RuntimeAsset {
        std::unique_ptr<Asset> asset;
        Ref<Object> owner;
    };

    Asset& Build(const Type& type, const std::string& key, const std::string& path,
                 const std::function<void(Asset&)>& fill);
    void Read(const Node& node, Asset& asset);
    Node WithBase(const Node& node);

    std::map<std::string, Node> documents_;
    std::map<std::string, std::unique_ptr<Asset>> loaded_;
    std::map<std::string, Ref<GameObject>> prefabs_;
    std::vector<RuntimeAsset> created_;
    bool anyDestroyed_ = false;
};

}  // namespace engine
