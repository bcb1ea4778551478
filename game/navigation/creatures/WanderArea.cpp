/*
 * Keeps the sides of a wander area as world planes. The area gathers the wanderers and sides below
 * its object in Start and notes where it stands. Each side builds its plane when it starts, and
 * the area has them rebuilt in every frame that finds it away from that place.
 */
#include "game/navigation/creatures/WanderArea.h"

#include "engine/Scripting.h"
#include "engine/graphics/Gizmos.h"
#include "game/navigation/creatures/AmbientWanderer.h"

namespace game {

using namespace engine;

void WanderAreaPlane::Describe(TypeBuilder<WanderAreaPlane>& type) {
    type.Base<Behaviour>();
    type.Field("Size", &WanderAreaPlane::Size);
    type.Field("SoftEdges", &WanderAreaPlane::SoftEdges);
    type.State("Plane", &WanderAreaPlane::Plane);
    type.Method("RefreshPlane", &WanderAreaPlane::RefreshPlane);
}

// The normal is the side's forward, so points inside the area lie on the plane's positive side.
void WanderAreaPlane::RefreshPlane() { Plane = engine::Plane(GetTransform().Forward(), GetTransform().Position()); }

void WanderAreaPlane::OnDrawGizmos() {
    Gizmos::SetColor(SoftEdges ? Color::Lerp(Color::Yellow(), Color::Red(), 0.5f) : Color::Red());
    Gizmos::SetMatrix(GetTransform().LocalToWorldMatrix());
    Gizmos::DrawWireCube(Vector3::Zero(), Vector3::From(Size));

    Gizmos::SetColor(Color::Red());
    // Position and forward are in world space already, while the box above needed the side's own
    // matrix for its local Size.
    Gizmos::SetMatrix(Matrix4x4::Identity());
    Gizmos::DrawRay(GetTransform().Position(), GetTransform().Forward());
}

void WanderArea::Describe(TypeBuilder<WanderArea>& type) {
    type.Base<Behaviour>();
    type.State("Wanderers", &WanderArea::Wanderers);
    type.State("Planes", &WanderArea::Planes);
    type.State("StartPosition", &WanderArea::StartPosition);
}

void WanderArea::Start() {
    Wanderers = GetComponentsInChildren<AmbientWanderer>();
    Planes = GetComponentsInChildren<WanderAreaPlane>();
    StartPosition = GetTransform().Position();
}

void WanderArea::Update() {
    if (GetTransform().Position() == StartPosition) return;
    for (const Ref<WanderAreaPlane>& plane : Planes) plane->RefreshPlane();
}

}  // namespace game
