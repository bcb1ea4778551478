/*
 * Loads a sprite atlas and answers lookups of its frames by name. SpriteAtlas picks the normal or
 * the high-resolution variant, loads the description, material and texture, and passes the
 * description to AtlasTable, which turns texel rectangles into texture coordinates. Description
 * doubles as the loaded flag: while it is set, Load does nothing, and Reset clears it along with
 * the rest.
 */
#include "game/frontend/widgets/SpriteAtlas.h"

#include "engine/Scripting.h"
#include "engine/core/text/Node.h"
#include "engine/graphics/assets/Material.h"
#include "engine/graphics/assets/Texture.h"
#include "engine/scene/content/Resources.h"
#include "game/PhaseOrder.h"
#include "game/flow/support/DebugLog.h"
#include "game/frontend/layout/ScreenRoot.h"

namespace game {

using namespace engine;

namespace {

constexpr const char* kAtlasFolder = "atlases/";
constexpr const char* kVariantSuffix = "@2x";
constexpr const char* kMaterialSuffix = "Material";

Vector2 ReadPair(const Node& node, std::string_view first, std::string_view second) {
    return {static_cast<float>(node.Require(first).AsInt()), static_cast<float>(node.Require(second).AsInt())};
}

bool WantsHighResolution() {
    const Ref<ScreenRoot> root = ScreenRoot::Find();
    // Resized first, so that the scale read below fits the present screen.
    root->Resize();
    Log::Info(Format("Choosing an atlas for {} dpi: tablet {}, scale {}", Screen::Dpi(), ScreenRoot::IsTablet(),
                     root->get_Scale()));
    return ScreenRoot::IsTablet() && root->get_Scale() > 1;
}

}  // namespace

void AtlasEntry::Describe(TypeBuilder<AtlasEntry>& type) {
    type.Field("UV", &AtlasEntry::UV);
    type.Field("Size", &AtlasEntry::Size);
}

void AtlasTable::Describe(TypeBuilder<AtlasTable>& type) {
    type.State("Scale", &AtlasTable::Scale);
    type.State("Name", &AtlasTable::Name);
    type.State("Entries", &AtlasTable::Entries);
}

void AtlasTable::Load(const TextAsset& description) {
    const Node document = ParseJson(description.Text, description.GetPath());
    const Node& meta = document.Require("meta");

    // Filled aside and moved into place at the very end, so an exception on the way cannot leave a
    // half-read table.
    AtlasTable loaded;
    loaded.Name = description.GetName();
    // The description's scale is doubled to get texels per layout unit: 0.5 gives 1 and 1 gives 2.
    loaded.Scale = Mathf::RoundToInt(meta.Require("scale").AsFloat() * 2);
    // A scale of 0.2 rounds to 0 and is refused here; UISprite::GetFrame divides by this number.
    if (loaded.Scale < 1) meta.Fail("the scale must be at least 0.5");
    const Vector2 texture = ReadPair(meta.Require("size"), "w", "h");
    if (texture.x <= 0 || texture.y <= 0) meta.Fail("the size must be positive");

    for (const Node& entry : document.Require("frames").AsMap()) {
        const Node& frame = entry.Require("frame");
        const Vector2 corner = ReadPair(frame, "x", "y");
        const Vector2 size = ReadPair(frame, "w", "h");
        // Texel rectangles become fractions of the texture: in one of 1024 by 512, a frame at
        // (256, 128) sized 64 by 32 gets the corner (0.25, 0.25) and the size (0.0625, 0.0625).
        const Rect uv{corner.x / texture.x, corner.y / texture.y, size.x / texture.x, size.y / texture.y};
        // emplace does not overwrite, so a repeated name is reported instead of silently replacing
        // the first frame.
        if (!loaded.Entries.emplace(entry.key, AtlasEntry{uv, size}).second) {
            entry.Fail(Format("the frame {} is there twice", entry.key));
        }
    }
    *this = std::move(loaded);
}

const AtlasEntry* AtlasTable::Find(std::string_view frameName) const {
    // The map's transparent comparator takes the string_view without building a string. The
    // pointer found is good only until the table is loaded again or reset.
    const auto found = Entries.find(frameName);
    return found == Entries.end() ? nullptr : &found->second;
}

void SpriteAtlas::Describe(TypeBuilder<SpriteAtlas>& type) {
    type.Base<Behaviour>();
    // UISprite::Awake already looks its frame up in the table, so the atlas has to be loaded
    // before the sprites wake.
    type.Order(Callback::Awake, PhaseOrder::kAwakeProviders);
    type.Field("AtlasName", &SpriteAtlas::AtlasName);
    type.State("Description", &SpriteAtlas::Description);
    type.State("Material", &SpriteAtlas::Material);
    type.State("Table", &SpriteAtlas::Table);
    type.Method("Load", &SpriteAtlas::Load);
    type.Method("Reset", &SpriteAtlas::Reset);
}

void SpriteAtlas::Load() {
    if (Description) return;

    const std::string base = kAtlasFolder + AtlasName;
    std::string path = base;
    if (WantsHighResolution()) {
        path += kVariantSuffix;
        Log::Info(Format("Using the high-resolution atlas {}", path), this);
    }
    Description = Resources::Load<TextAsset>(path);
    if (!Description) {
        Log::Error(Format("There is no atlas description {}", path), this);
        // Falling back changes the path too, so that the texture loaded below belongs to the same
        // variant as the description.
        path = base;
        Description = Resources::Load<TextAsset>(path);
    }

    // Both variants share one material, named after the base path; only its main texture differs.
    Material = Resources::Load<engine::Material>(base + kMaterialSuffix);
    if (const Ref<Texture> texture = Resources::Load<Texture>(path)) {
        Log::Info(Format("Loaded the atlas texture {}", texture), this);
        Material->SetTexture(engine::Material::kMainTexture, texture);
    }
    DebugAssert::IsTrue(static_cast<bool>(Description));
    if (Description) Table.Load(*Description);
}

void SpriteAtlas::Reset() {
    // Without this, a later Load would return at once.
    Description = nullptr;
    Material = nullptr;
    Table = {};
}

}  // namespace game
