/*
 * Exposes the curve as a field and looks up anchors by object name. A reference that is already
 * set skips the scene search, so callers can repeat the call cheaply.
 */
#include "game/flow/markers/SceneAnchor.h"

#include "engine/Scripting.h"

namespace game {

using namespace engine;

void SceneAnchor::Describe(TypeBuilder<SceneAnchor>& type) {
    type.Base<Behaviour>();
    type.Field("Curve", &SceneAnchor::Curve);
}

void SceneAnchor::FindIfUnset(Ref<SceneAnchor>& anchor, std::string_view objectName) {
    if (anchor) return;
    if (const Ref<GameObject> object = Scene::Find(objectName)) anchor = object->GetComponent<SceneAnchor>();
}

}  // namespace game
