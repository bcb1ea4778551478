/*
 * Fits the UI to the screen and keeps it fitted. Awake picks a reference resolution, which settles
 * the root's width, height, scale and camera, and builds the element tree; Start moves objects to
 * their new parents, rebuilds the tree and lays it out. Each Update then lays out again and
 * converts a pixel distance into the NavManager's PickRadius. A filled ReferenceResolutions list
 * is the sign that fitting is done, so Resize may be called repeatedly, and Relayout must empty
 * the list to fit again.
 */
#include "game/frontend/layout/ScreenRoot.h"

#include "engine/Scripting.h"
#include "engine/input/Camera.h"
#include "game/PhaseOrder.h"
#include "game/flow/level/LevelController.h"
#include "game/navigation/NavManager.h"
#include "game/presentation/camera/CameraController.h"

namespace game {

using namespace engine;

namespace {

constexpr float kTabletInches = 3;

// How far from a tile a tap may land, in pixels. Zoomed in, the tiles are large enough to need no help.
constexpr float kTabletStartRadius = 4;
constexpr float kPhoneStartRadius = 16;
constexpr float kTabletRadius = 16;
constexpr float kPhoneRadius = 32;
constexpr float kExactPickZoom = 1.5f;

}  // namespace

void ScreenRoot::ReferenceResolution::Describe(TypeBuilder<ReferenceResolution>& type) {
    type.Field("Width", &ReferenceResolution::Width);
    type.Field("Height", &ReferenceResolution::Height);
    type.Field("Name", &ReferenceResolution::Name);
    type.Property("Aspect", &ReferenceResolution::get_Aspect);
}

void ScreenRoot::Describe(TypeBuilder<ScreenRoot>& type) {
    type.Base<LayoutElement>();
    type.Order(Callback::Awake, PhaseOrder::kAwakeProviders);
    type.Order(Callback::Start, PhaseOrder::kStartLayout);
    type.Field("ReparentObjects", &ScreenRoot::ReparentObjects);
    type.Field("ReparentTargets", &ScreenRoot::ReparentTargets);
    type.Field("ReferenceResolutions", &ScreenRoot::ReferenceResolutions);
    type.Field("Scale", &ScreenRoot::Scale);
    type.State("UICamera", &ScreenRoot::UICamera);
    type.Property("IsTablet", [](ScreenRoot&) { return IsTablet(); });
    type.Property("ScreenWidth", [](ScreenRoot&) { return get_ScreenWidth(); });
    type.Property("ScreenHeight", [](ScreenRoot&) { return get_ScreenHeight(); });
    type.Method("Resize", &ScreenRoot::Resize);
    type.Method("GetUICamera", &ScreenRoot::GetUICamera);
}

Ref<ScreenRoot> ScreenRoot::Find() {
    const Ref<GameObject> object = Scene::Find(kObjectName);
    return object ? object->GetComponent<ScreenRoot>() : nullptr;
}

// A density of 0 gives no width in inches and counts as a tablet, which also keeps the division
// from running on zero. For example, 640 pixels at 326 dpi are about 2 inches, a phone; 1536 at
// 264 are about 5.8, a tablet.
bool ScreenRoot::IsTablet() {
    const float dpi = Screen::Dpi();
    return dpi == 0 || static_cast<float>(Screen::Width()) / dpi > kTabletInches;
}

int ScreenRoot::get_ScreenWidth() { return Screen::Width(); }

int ScreenRoot::get_ScreenHeight() { return Screen::Height(); }

void ScreenRoot::Awake() {
    LayoutElement::Awake();
    Resize();
    BuildTree();
}

void ScreenRoot::Start() {
    // This is a starting value. FollowZoomWithPickRadius replaces it on each update once the main
    // camera has a CameraController.
    if (const Ref<NavManager> navigation = LevelController::get_NavManager()) {
        navigation->PickRadius =
            LevelController::ScreenLengthToWorld(IsTablet() ? kTabletStartRadius : kPhoneStartRadius);
    }
    // ReparentTargets needs an entry at the index of each object that is set; null objects are
    // skipped before their target is read.
    for (int i = 0; i < Count(ReparentObjects); ++i) {
        if (const Ref<Transform> object = At(ReparentObjects, i)) object->SetParent(At(ReparentTargets, i));
    }
    // Awake built the tree under the old parents, so it has to be built again after the moves and
    // before the layout.
    BuildTree();
    Layout();
}

void ScreenRoot::Update() {
    CheckAnimation();
    Layout();
    FollowZoomWithPickRadius();
}

void ScreenRoot::FollowZoomWithPickRadius() {
    const Ref<Camera> camera = Camera::Main();
    const Ref<CameraController> control = camera ? camera->GetComponent<CameraController>() : nullptr;
    const Ref<NavManager> navigation = LevelController::get_NavManager();
    // Without a camera controller or a navigation manager the radius keeps its last value.
    if (!control || !navigation) return;

    const float radius = IsTablet() ? kTabletRadius : kPhoneRadius;
    navigation->PickRadius =
        LevelController::ScreenLengthToWorld(control->get_ZoomFactor() < kExactPickZoom ? radius : 0);
}

void ScreenRoot::Resize() {
    ApplyScreenSize(static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height()));
}

void ScreenRoot::ApplyScreenSize(float width, float height) {
    // A filled list means that the root is fitted already. Width, Height and Scale then stay as
    // they are, whatever size is passed in.
    if (!ReferenceResolutions.empty()) return;
    ReferenceResolutions = {{640, 960, "Phone"}, {768, 1024, "Tablet"}};

    width = Mathf::Round(width);
    height = Mathf::Round(height);
    Log::Info(Format("Fitting the UI to a screen of {} x {}", width, height), this);

    const float aspect = width / height;
    const ReferenceResolution& chosen = NearestResolution(aspect);
    // The half pixel keeps an exact multiple from falling just below its whole number before the
    // floor. A 1536 x 2048 screen picks the 768 x 1024 entry, gets about 2.0007 and so a scale of
    // 2. Screens smaller than the reference still get 1.
    const float magnification = Mathf::Max((width + 0.5f) / static_cast<float>(chosen.Width),
                                           (height + 0.5f) / static_cast<float>(chosen.Height));
    Scale = Mathf::Max(1, Mathf::FloorToInt(magnification));

    // The width stays that of the reference and the height follows the screen's shape: 750 x 1334
    // has an aspect of about 0.562, so the 640-wide layout becomes 1138 high rather than 960.
    const int layoutHeight = Mathf::RoundToInt(static_cast<float>(chosen.Width) / aspect);
    Width = static_cast<float>(chosen.Width);
    Height = static_cast<float>(layoutHeight);
    Log::Info(Format("{} layout of {} x {} at scale {}", chosen.Name, Width, Height, Scale), this);
    // The orthographic size is half the visible height, so one world unit matches one reference
    // pixel. The floor keeps it whole: a height of 1137 gives 568.
    GetUICamera()->OrthographicSize = Mathf::Floor(Height / 2);
}

// The list must not be empty. On a tie the earlier entry stays, and the reference returned points
// into ReferenceResolutions, so it holds only until that list changes.
const ScreenRoot::ReferenceResolution& ScreenRoot::NearestResolution(float aspect) const {
    const ReferenceResolution* nearest = &ReferenceResolutions.front();
    for (const ReferenceResolution& candidate : ReferenceResolutions) {
        if (Mathf::Abs(candidate.get_Aspect() - aspect) < Mathf::Abs(nearest->get_Aspect() - aspect)) {
            nearest = &candidate;
        }
    }
    return *nearest;
}

void ScreenRoot::Relayout(float width, float height) {
    ReferenceResolutions.clear();
    ResetLayout();
    // This must come before Awake: it fills the list again, so the Resize inside Awake returns at
    // once and the size passed in wins over the real screen's.
    ApplyScreenSize(width, height);
    Awake();
    Start();
    CheckAnimation();
    Layout();
}

// The first call swaps the cameras and caches the result; later calls only return it. The root's
// object must carry a Camera, and so must the preview child if there is one.
Ref<Camera> ScreenRoot::GetUICamera() {
    if (UICamera) return UICamera;
    if (const Ref<Transform> preview = GetTransform().Find(kPreviewCameraName)) {
        preview->GetComponent<Camera>()->SetEnabled(false);
    }
    UICamera = GetComponent<Camera>();
    UICamera->SetEnabled(true);
    return UICamera;
}

Vector2 ScreenRoot::ScreenToWorld(const Vector3& screenPoint) {
    return GetUICamera()->ScreenToWorldPoint(screenPoint).XY();
}

}  // namespace game
