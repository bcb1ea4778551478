/*
 * Draws one atlas frame on a four-cornered mesh of its own. Rebuild is the centre: it writes
 * corners, colours and texture coordinates, and the setters call it when something changes.
 * Buttons write Colour directly, so Update compares the faded colour with the one in the mesh and
 * rebuilds on a difference. The frame is looked up on demand and cached in Frame.
 */
#include "game/frontend/widgets/UISprite.h"

#include <array>

#include "engine/Scripting.h"
#include "engine/graphics/assets/Material.h"
#include "engine/graphics/assets/Mesh.h"
#include "engine/graphics/renderers/MeshRenderer.h"
#include "engine/scene/content/Resources.h"

namespace game {

using namespace engine;

namespace {

constexpr float kFaintestAlpha = 0.003f;
/// Of the corners bottom left, bottom right, top left and top right.
constexpr std::array kTriangles{0, 2, 1, 2, 3, 1};

}  // namespace

void UISprite::Describe(TypeBuilder<UISprite>& type) {
    type.Base<LayoutTarget>();
    type.Field("Atlas", &UISprite::Atlas);
    type.Field("FrameName", &UISprite::FrameName);
    type.State("Frame", &UISprite::Frame);
    type.Field("Size", &UISprite::Size);
    type.Field("Colour", &UISprite::Colour);
    type.State("AppliedColour", &UISprite::AppliedColour);
    type.Field("KeepMaterial", &UISprite::KeepMaterial);
    type.Field("Alpha", &UISprite::Alpha);
    type.State("PixelSize", &UISprite::PixelSize);
    type.State("BaseColour", &UISprite::BaseColour);
    type.Method("GetFrame", &UISprite::GetFrame);
    type.Method("Rebuild", &UISprite::Rebuild);
}

void UISprite::Awake() {
    GetComponent<MeshFilter>()->Mesh = nullptr;  // a copied sprite must not share its original's
    Rebuild();
    // Taken once, at waking; a Colour set later is lost when a button restores its tint.
    BaseColour = Colour;
}

void UISprite::Update() {
    // Sprites too faint to see are not drawn.
    renderer_->SetEnabled(AppliedColour.a > kFaintestAlpha);
    if (FadedColour() != AppliedColour) Rebuild();
}

const std::optional<AtlasEntry>& UISprite::GetFrame() {
    // Only a found frame is cached, so a missing name is looked up, and warned about, at each
    // rebuild.
    if (Frame || !Atlas || FrameName.empty()) return Frame;

    const AtlasTable& table = Atlas->get_Table();
    if (const AtlasEntry* entry = table.Find(FrameName)) {
        Frame = *entry;
        // Texels become layout units: a frame of 128 by 64 in an atlas of scale 2 measures 64 by
        // 32.
        PixelSize = entry->Size / static_cast<float>(table.get_Scale());
    } else {
        Log::Warning(Format("There is no frame {} in the atlas {}", FrameName, Atlas), this);
        PixelSize = {};
    }
    return Frame;
}

void UISprite::set_Frame(const std::optional<AtlasEntry>& entry) {
    Frame = entry;
    // After an empty entry, the rebuild looks FrameName up afresh.
    Rebuild();
}

void UISprite::Rebuild() {
    if (!renderer_) renderer_ = GetComponent<MeshRenderer>();  // the layout reaches sprites that have not woken
    Ref<Mesh>& mesh = GetComponent<MeshFilter>()->Mesh;
    if (!mesh) mesh = Resources::Create<Mesh>(this);

    const float x = Size.x / 2;
    const float y = Size.y / 2;
    // The quad is centred on the object's origin, with corners in the order that kTriangles
    // expects.
    mesh->SetVertices(std::array<Vector3, 4>{{{-x, -y, 0}, {x, -y, 0}, {-x, y, 0}, {x, y, 0}}});
    AppliedColour = FadedColour();
    mesh->SetColors(std::array{AppliedColour, AppliedColour, AppliedColour, AppliedColour});
    if (GetFrame()) {
        const Rect& uv = Frame->UV;
        // Same corner order as the vertices; another order would flip or twist the picture.
        mesh->SetUv(std::array<Vector2, 4>{{uv.Min(), {uv.XMax(), uv.YMin()}, {uv.XMin(), uv.YMax()}, uv.Max()}});
        // KeepMaterial leaves the renderer's own material in place, while the texture coordinates
        // still come from the atlas.
        if (!KeepMaterial) renderer_->SetMaterial(Atlas->get_Material());
    }
    mesh->SetName(FrameName + GetName());
    mesh->SetTriangles(kTriangles);
    renderer_->SetEnabled(AppliedColour.a > 0);
}

void UISprite::SetSize(float width, float height) {
    // Spares the mesh a rebuild when a layout pass changes nothing.
    if (width == Size.x && height == Size.y) return;
    Size = {width, height};
    Rebuild();
}

void UISprite::SetAlpha(float alpha) {
    if (alpha == Alpha) return;
    Alpha = alpha;
    Rebuild();
}

}  // namespace game
