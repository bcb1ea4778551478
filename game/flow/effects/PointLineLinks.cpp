/*
 * Builds one line object for each pair of neighbouring points when it starts, all with the same
 * width and material. Both of those must be settled before the first link is made. World-space
 * lines get a component that knows their end points, while the others keep the local positions
 * read at the start.
 */
#include "game/flow/effects/PointLineLinks.h"

#include "engine/Scripting.h"
#include "engine/graphics/Gizmos.h"
#include "engine/graphics/assets/Material.h"
#include "engine/graphics/renderers/LineRenderer.h"
#include "engine/input/Camera.h"
#include "game/presentation/materials/MaterialInstance.h"
#include "game/presentation/materials/TextureAnimators.h"
#include "game/presentation/props/TwoPointLine.h"

namespace game {

using namespace engine;

namespace {

constexpr const char* kLinkName = "Link";

}  // namespace

void PointLineLinks::Describe(TypeBuilder<PointLineLinks>& type) {
    type.Base<Behaviour>();
    type.Field("WidthPixels", &PointLineLinks::WidthPixels);
    type.Field("Points", &PointLineLinks::Points);
    type.Field("LineMaterial", &PointLineLinks::LineMaterial);
    type.Field("Loop", &PointLineLinks::Loop);
    type.Field("WorldSpace", &PointLineLinks::WorldSpace);
    type.Field("Scroller", &PointLineLinks::Scroller);
    type.Field("MaterialSource", &PointLineLinks::MaterialSource);
    type.State("Width", &PointLineLinks::Width);
}

void PointLineLinks::Start() {
    // An orthographic size is half the view's height. With size 5 on a screen 1000 pixels high, a
    // pixel is 10 / 1000 = 0.01 units, so a width of 2 pixels becomes 0.02. A later zoom does not
    // change it.
    Width = WidthPixels * (2 * Camera::Main()->OrthographicSize / static_cast<float>(Screen::Height()));
    // Working on a copy keeps scrolling from altering the material asset that others may share.
    LineMaterial = MaterialSource ? MaterialSource->get_Material() : LineMaterial->Clone(this);
    if (Scroller) Scroller->set_Material(LineMaterial);

    // Four points give three links, and a loop adds a fourth from the last back to the first.
    for (std::size_t i = 1; i < Points.size(); ++i) Link(*Points[i - 1], *Points[i]);
    if (Loop) Link(*At(Points, Count(Points) - 1), *At(Points, 0));
}

void PointLineLinks::Link(Transform& from, Transform& to) {
    // Made beside this object, so that the local positions of its siblings hold for the line too.
    GameObject& link = *Scene::Create(kLinkName, GetTransform().Parent());
    LineRenderer& line = *link.AddComponent<LineRenderer>();
    line.SetWidth(Width, Width);
    line.SetMaterial(LineMaterial);
    line.UseWorldSpace = WorldSpace;
    line.SetPosition(0, WorldSpace ? from.Position() : from.LocalPosition());
    line.SetPosition(1, WorldSpace ? to.Position() : to.LocalPosition());
    if (!WorldSpace) return;

    TwoPointLine& follower = *link.AddComponent<TwoPointLine>();
    follower.Line = line;
    follower.PointA = from;
    follower.PointB = to;
}

void PointLineLinks::OnDrawGizmos() {
    Gizmos::SetColor(Color::Blue());
    for (std::size_t i = 1; i < Points.size(); ++i) {
        if (Points[i - 1] && Points[i]) Gizmos::DrawLine(Points[i - 1]->Position(), Points[i]->Position());
    }
}

}  // namespace game
