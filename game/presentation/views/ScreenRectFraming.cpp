/*
 * Switches an object on and off by testing whether a box's outline in level space overlaps the
 * screen's. `Start` projects the box once; `Update` slides the stored rectangle along with the
 * object and compares it with the screen, which is projected anew each time so that camera moves
 * count. `ProjectedRect` and `ProjectedPosition` belong together and must change together.
 */
#include "game/presentation/views/ScreenRectFraming.h"

#include "engine/Scripting.h"
#include "engine/graphics/Gizmos.h"
#include "engine/input/Camera.h"
#include "game/flow/level/LevelController.h"

namespace game {

using namespace engine;

namespace {

constexpr Color kHiddenColor{0.5f, 0.5f, 0.5f, 1};

Rect ScreenInLevelSpace() {
    const Vector3 size{static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height()), 0};
    const Vector3 low = LevelController::ScreenToLevel(Camera::Main(), Vector3::Zero());
    const Vector3 high = LevelController::ScreenToLevel(Camera::Main(), size);
    return Rect::MinMaxRect(low.x, low.y, high.x, high.y);
}

}  // namespace

void ScreenRectFraming::Describe(TypeBuilder<ScreenRectFraming>& type) {
    type.Base<Behaviour>();
    type.Field("BoxSize", &ScreenRectFraming::BoxSize);
    type.Field("BoxCenter", &ScreenRectFraming::BoxCenter);
    type.Field("Target", &ScreenRectFraming::Target);
    type.State("IsVisible", &ScreenRectFraming::IsVisible);
    type.State("ProjectedRect", &ScreenRectFraming::ProjectedRect);
    type.State("ProjectedPosition", &ScreenRectFraming::ProjectedPosition);
}

void ScreenRectFraming::Start() {
    if (!Target) Target = GetTransform();

    // The bounds start inside out, so the first corner replaces both.
    Vector3 low = Vector3::One() * Mathf::kMaxFloat;
    Vector3 high = -low;
    for (int corner = 0; corner < 8; ++corner) {
        // Each bit of the index picks a side on one axis: corner 5, binary 101, gives (0.5, -0.5,
        // 0.5).
        const Vector3 side{corner & 1 ? 0.5f : -0.5f, corner & 2 ? 0.5f : -0.5f, corner & 4 ? 0.5f : -0.5f};
        const Vector3 world = GetTransform().TransformPoint(BoxCenter + Vector3::Scale(side, BoxSize));
        const Vector3 point = LevelController::WorldToLevel(world);
        low = Vector3::Min(low, point);
        high = Vector3::Max(high, point);
    }
    ProjectedRect = Rect::MinMaxRect(low.x, low.y, high.x, high.y);
    // This is the point that the rectangle was measured at; the first update moves the rectangle
    // by the distance from here.
    ProjectedPosition = LevelController::WorldToLevel(GetTransform().Position());
}

void ScreenRectFraming::Update() {
    const Vector3 position = LevelController::WorldToLevel(GetTransform().Position());
    // Only the move since the last update is added, which spares projecting eight corners again.
    // The rectangle's size stays as it was in `Start`, so later scaling is not followed.
    ProjectedRect.x += position.x - ProjectedPosition.x;
    ProjectedRect.y += position.y - ProjectedPosition.y;
    ProjectedPosition = position;

    IsVisible = ScreenInLevelSpace().Overlaps(ProjectedRect);
    // This is set on every update, so it overrides any other code that switches the target.
    Target->GetGameObject().SetActive(IsVisible);
}

void ScreenRectFraming::OnDrawGizmos() {
    Gizmos::SetColor(IsVisible ? Color::Yellow() : kHiddenColor);
    // With this matrix the box is drawn from its local centre and size, so the drawing does show a
    // turn that the stored rectangle ignores.
    Gizmos::SetMatrix(GetTransform().LocalToWorldMatrix());
    Gizmos::DrawWireCube(BoxCenter, BoxSize);
}

}  // namespace game
