/*
 * Works out the orthographic size that makes the view a fixed number of world units wide, scaled
 * by the width of the UI root, and gives it to the camera once, at the start.
 */
#include "game/presentation/views/OrthoSizeFitter.h"

#include "engine/Scripting.h"
#include "engine/input/Camera.h"
#include "game/PhaseOrder.h"
#include "game/frontend/layout/ScreenRoot.h"

namespace game {

using namespace engine;

namespace {

constexpr float kTabletWidth = 768;        ///< reference pixels
constexpr float kTabletHalfView = 9.225f;  ///< world units

}  // namespace

void OrthoSizeFitter::Describe(TypeBuilder<OrthoSizeFitter>& type) {
    type.Base<Behaviour>();
    type.Order(Callback::Start, PhaseOrder::kStartFirst);
    type.Method("ReferenceOrthoSize", &OrthoSizeFitter::ReferenceOrthoSize);
}

float OrthoSizeFitter::ReferenceOrthoSize() {
    float share = 1;
    if (const Ref<ScreenRoot> root = ScreenRoot::Find()) {
        // `Width` is read after the resize. Without a root the share stays 1.
        root->Resize();
        share = root->Width / kTabletWidth;
    }
    // An orthographic size is half the view's height, so the half width is multiplied by height
    // over width. A screen of 1536 by 2048 with a share of 1 gives 9.225 * 2048 / 1536 = 12.3.
    return share * (static_cast<float>(Screen::Height()) * kTabletHalfView / static_cast<float>(Screen::Width()));
}

void OrthoSizeFitter::Start() { GetComponent<Camera>()->OrthographicSize = ReferenceOrthoSize(); }

}  // namespace game
