/*
 * Writes a verdict to the log as a marker followed by the name of the root object, where the
 * driver picks it up. A call from any child thus counts for its whole test; the object must exist.
 */
#include "game/devtools/harness/SceneTestSignals.h"

#include "engine/core/Log.h"
#include "engine/scene/Transform.h"

namespace game {

using namespace engine;

void SceneTestSignals::Pass(Ref<GameObject> object) { LogResult(FindRoot(object), kPassMarker); }
void SceneTestSignals::Fail(Ref<GameObject> object) { LogResult(FindRoot(object), kFailMarker); }

void SceneTestSignals::FailWithMessage(Ref<GameObject> object, std::string_view message) {
    // The marker needs a line of its own, since the driver looks for it at the start.
    Fail(object);
    Log::Info(message);
}

void SceneTestSignals::LogResult(Ref<GameObject> object, std::string_view marker) {
    Log::Info(WithTestName(marker, FindRoot(object)->GetName()), object);
}

Ref<GameObject> SceneTestSignals::FindRoot(Ref<GameObject> object) {
    return object->GetTransform().Root().GetGameObject();
}

std::string SceneTestSignals::WithTestName(std::string_view text, std::string_view testName) {
    return Format("{} ({})", text, testName);
}

}  // namespace game
