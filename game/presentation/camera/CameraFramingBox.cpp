/*
 * Draws the framing rectangle as a yellow outline; the transform's matrix is applied to the
 * drawing, so Size is in local units and the outline turns and scales with the object.
 */
#include "game/presentation/camera/CameraFramingBox.h"

#include "engine/Scripting.h"
#include "engine/graphics/Gizmos.h"

namespace game {

using namespace engine;

void CameraFramingBox::Describe(TypeBuilder<CameraFramingBox>& type) {
    type.Base<Behaviour>();
    type.Field("Size", &CameraFramingBox::Size);
}

void CameraFramingBox::OnDrawGizmos() {
    Gizmos::SetColor(Color::Yellow());
    Gizmos::SetMatrix(GetTransform().LocalToWorldMatrix());
    Gizmos::DrawWireCube(Vector3::Zero(), Vector3::From(Size));
}

}  // namespace game
