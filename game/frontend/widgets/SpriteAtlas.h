#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/math/Rect.h"
#include "engine/scene/Behaviour.h"

namespace engine {
class Material;
class TextAsset;
}  // namespace engine

namespace game {

/// One frame of an atlas.
struct AtlasEntry {
    static void Describe(engine::TypeBuilder<AtlasEntry>& type);

    engine::Rect UV;
    engine::Vector2 Size;  ///< texels
};

/// The frames of an atlas by name, read from its JSON description (see docs/content/ui.md).
struct AtlasTable {
    static void Describe(engine::TypeBuilder<AtlasTable>& type);

    int Scale = 1;  ///< texels to a layout unit
    std::string Name;
    std::map<std::string, AtlasEntry, std::less<>> Entries;

    /// A malformed description throws `ContentError` and leaves the table as it was.
    void Load(const engine::TextAsset& description);
    /// Null when there is no such frame.
    const AtlasEntry* Find(std::string_view frameName) const;

    const std::map<std::string, AtlasEntry, std::less<>>& get_Entries() const { return Entries; }
    int get_Scale() const { return Scale; }
    const std::string& get_Name() const { return Name; }
};

/// Loads an atlas's description, texture and material, in high resolution on a tablet with a dense screen.
class SpriteAtlas : public engine::Behaviour {
public:
    static void Describe(engine::TypeBuilder<SpriteAtlas>& type);

    std::string AtlasName;
    engine::Ref<engine::TextAsset> Description;  ///< set once the atlas is loaded
    engine::Ref<engine::Material> Material;
    AtlasTable Table;

    void Awake() override { Load(); }
    void Load();
    void Reset();

    const AtlasTable& get_Table() const { return Table; }
    engine::Ref<engine::TextAsset> get_Description() const { return Description; }
    engine::Ref<engine::Material> get_Material() const { return Material; }
};

}  // namespace game
