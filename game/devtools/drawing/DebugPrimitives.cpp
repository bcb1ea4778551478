/*
 * Times the primitives and draws their shapes. Age counts from construction, and the owner must
 * set `Line` before it calls `DrawInGameView` on a sphere.
 */
#include "game/devtools/drawing/DebugPrimitives.h"

#include "engine/Scripting.h"
#include "engine/graphics/Gizmos.h"
#include "engine/graphics/renderers/LineRenderer.h"
#include "engine/input/Camera.h"

namespace game {

using namespace engine;

namespace {

constexpr int kCircleSegments = 11;
constexpr float kCircleLineWidth = 0.1f;

}  // namespace

void DebugPrimitive::Describe(TypeBuilder<DebugPrimitive>& type) {
    type.Field("Duration", &DebugPrimitive::Duration);
    type.Field("StartTime", &DebugPrimitive::StartTime);
    type.Field("ShowInGameView", &DebugPrimitive::ShowInGameView);
    type.Field("Line", &DebugPrimitive::Line);
}

DebugPrimitive::DebugPrimitive() : StartTime(Time::Now()) {}

// With `Duration` 2 and a start at 10, a primitive is alive at 12 and expired at 12.5. The default
// of -1 has expired from the start, so the owner has to draw before it tests.
bool DebugPrimitive::HasExpired() const { return Duration < Time::Now() - StartTime; }

void DebugSphere::DrawGizmo() const {
    Gizmos::SetColor(Color);
    Gizmos::DrawSphere(Center, Radius);
}

void DebugSphere::DrawInGameView() const {
    const Transform& camera = Camera::Main()->GetTransform();
    // Twelve vertices for eleven segments: the last, at 360 degrees, repeats the first and closes
    // the circle.
    Line->SetVertexCount(kCircleSegments + 1);
    Line->SetWidth(kCircleLineWidth, kCircleLineWidth);
    Line->SetColors(Color, Color);
    Line->GetTransform().SetPosition(Center);
    for (int i = 0; i <= kCircleSegments; ++i) {
        // Turning the camera's up vector about its forward axis keeps the points in a plane that
        // faces the camera, in steps of about 32.7 degrees.
        const Quaternion turn = Quaternion::AngleAxis(static_cast<float>(i) * 360 / kCircleSegments, camera.Forward());
        Line->SetPosition(i, Center + turn * camera.Up() * Radius);
    }
}

void DebugLine::DrawGizmo() const {
    Gizmos::SetColor(Color);
    Gizmos::DrawLine(Start, End);
}

}  // namespace game
