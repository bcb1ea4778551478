/*
 * Keeps one current controller that other code reaches through static accessors, and turns the end
 * of a level into a trip back to a menu. `Awake` publishes the controller in a slot and readies
 * the registry, progress, texts and event hubs. `Start` then gathers the walkers, and `Update`
 * marks which of them are near a view. Raising the completed or exit event runs a handler here,
 * which settles the registry's flags and asks it to load the menu. The accessors read the slot, so
 * they find this controller only after its `Awake` has begun.
 */
#include "game/flow/level/LevelController.h"

#include "engine/Scripting.h"
#include "engine/input/Camera.h"
#include "engine/scene/content/Asset.h"
#include "game/PhaseOrder.h"
#include "game/devtools/debugging/DebugLevelMenu.h"
#include "game/flow/checkpoints/CheckpointStore.h"
#include "game/flow/level/LevelRegistry.h"
#include "game/flow/sequences/NamedMarker.h"
#include "game/flow/storage/ProgressStore.h"
#include "game/frontend/device/DeviceUtilsBridge.h"
#include "game/frontend/localization/LocalizationTable.h"
#include "game/frontend/menus/HubMenuController.h"
#include "game/mechanisms/touch/TapMarker.h"
#include "game/navigation/NavManager.h"
#include "game/navigation/npcs/NpcWalker.h"
#include "game/presentation/camera/CameraController.h"
#include "game/presentation/camera/CameraFramingBox.h"

namespace game {

using namespace engine;

namespace {

constexpr float kWalkerViewFactor = 3;
constexpr int kWhiteIndicatorStyle = 1;
constexpr float kIndicatorSeconds = 0.1f;

struct CurrentController {
    Ref<LevelController> Instance;
};

}  // namespace

void LevelController::Describe(TypeBuilder<LevelController>& type) {
    type.Base<Behaviour>();
    // `Awake` fills the slot that the static accessors read, so its place in the phase order
    // decides which other `Awake` callbacks can already use them.
    type.Order(Callback::Awake, PhaseOrder::kAwakeControllers);
    type.Field("NavManager", &LevelController::NavManager);
    type.Field("LevelRoot", &LevelController::LevelRoot);
    type.Field("TapMarker", &LevelController::TapMarker);
    type.Field("DebugLogging", &LevelController::DebugLogging);
    type.Field("LocalizationText", &LevelController::LocalizationText);
    type.Field("LanguageFonts", &LevelController::LanguageFonts);
    type.Field("SecondaryView", &LevelController::SecondaryView);
    type.Field("LoadingBlocked", &LevelController::LoadingBlocked);
    type.State("Walkers", &LevelController::Walkers);
    type.State("PlayerObject", &LevelController::PlayerObject);
    type.State("DebugMenu", &LevelController::DebugMenu);
    type.Method("FindPlayerObject", &LevelController::FindPlayerObject);
    type.Method("OnLevelCompleted", &LevelController::OnLevelCompleted);
    type.Method("OnLevelExit", &LevelController::OnLevelExit);
    type.Method("ResetTimeScale", &LevelController::ResetTimeScale);
    type.Method("ShowLoadingIndicator", &LevelController::ShowLoadingIndicator);
    type.Method("HideLoadingIndicator", &LevelController::HideLoadingIndicator);
    type.Method("LoadingIndicatorRoutine", &LevelController::LoadingIndicatorRoutine);
}

Ref<LevelController> LevelController::get_Instance() { return Slot<CurrentController>().Instance; }

Ref<NavManager> LevelController::get_NavManager() {
    const Ref<LevelController> controller = get_Instance();
    return controller ? controller->NavManager : nullptr;
}

Ref<GameObject> LevelController::get_PlayerObject() { return get_Instance()->PlayerObject; }
Ref<Transform> LevelController::get_LevelRoot() { return get_Instance()->LevelRoot; }
Ref<TapMarker> LevelController::get_TapMarker() { return get_Instance()->TapMarker; }
bool LevelController::get_DebugLogging() { return get_Instance()->DebugLogging; }

bool LevelController::IsTracing() {
    const Ref<LevelController> controller = get_Instance();
    return controller && controller->DebugLogging;
}

// Returns the controller's own hub rather than a copy, so handlers added through it stay. The
// reference must not outlive the controller. A kind that the loop in `Awake` did not enter, such
// as a cast 7, throws.
LevelEventHub& LevelController::Hub(LevelEventKind kind) {
    auto& hubs = get_Instance()->EventHubs;
    const auto found = hubs.find(kind);
    if (found == hubs.end()) throw ArgumentError(Format("{} is not a level event", kind));
    return found->second;
}

Vector3 LevelController::WorldToLevel(const Vector3& worldPoint) {
    return get_LevelRoot()->InverseTransformPoint(worldPoint);
}

Vector3 LevelController::LevelToWorld(const Vector3& levelPoint) { return get_LevelRoot()->TransformPoint(levelPoint); }

Vector3 LevelController::ScreenToLevel(Ref<Camera> camera, const Vector3& screenPoint) {
    return WorldToLevel(camera->ScreenToWorldPoint(screenPoint));
}

Vector3 LevelController::LevelToScreen(Ref<Camera> camera, const Vector3& levelPoint) {
    return camera->WorldToScreenPoint(LevelToWorld(levelPoint));
}

// Measures between the world points for x = 0 and x = `pixels`, both at depth 0, so the result is
// never negative. Needs a main camera.
float LevelController::ScreenLengthToWorld(float pixels) {
    const Ref<Camera> camera = Camera::Main();
    return Vector3::Distance(camera->ScreenToWorldPoint({0, 0, 0}), camera->ScreenToWorldPoint({pixels, 0, 0}));
}

bool LevelController::IsInView(const Component& view, const Vector3& worldPoint, float factor) {
    // Comparing in level space keeps the box aligned with the level root's axes; the depth is
    // ignored. With a factor of 3 and a framing box 10 wide, a point passes while it is less than
    // 0.5 * 3 * 10 = 15 from the view along x, and fails at exactly 15.
    const Vector3 offset = WorldToLevel(worldPoint) - WorldToLevel(view.GetTransform().Position());
    const Vector2 size = Camera::Main()->GetComponent<CameraController>()->FramingBox->Size;
    return Mathf::Abs(offset.x) < 0.5f * factor * size.x && Mathf::Abs(offset.y) < 0.5f * factor * size.y;
}

void LevelController::ShowLoadingIndicator() {
    Log::Info("Showing the loading indicator");
    Device::Get().LoadingIndicatorStyle = kWhiteIndicatorStyle;
    Device::Get().LoadingIndicatorShown = true;
}

void LevelController::HideLoadingIndicator() {
    Log::Info("Hiding the loading indicator");
    Device::Get().LoadingIndicatorShown = false;
}

// Shows the indicator and holds the coroutine for a tenth of a second, but does not hide it again:
// that is left to the `Start` of the next scene's controller.
Routine LevelController::LoadingIndicatorRoutine() {
    ShowLoadingIndicator();
    co_yield WaitForSeconds(kIndicatorSeconds);
}

void LevelController::Awake() {
    // Has to precede the `Hub` calls below, which find this controller through the slot.
    Slot<CurrentController>().Instance = this;
    ResetTimeScale();

    // Called for its side effect: the registry's constructor fills in the default records, so they
    // exist before the progress store's `Init` runs.
    LevelRegistry::get_Instance();
    ProgressStore::get_Instance().Init();
    LocalizationTable::get_Instance().InitForDeviceLanguage(LocalizationText, LanguageFonts);

    // Gives each declared kind an empty hub. `Hub` throws for a kind that is not in the map, so
    // this must come before the handlers are added.
    for (const Enumerator& kind : Enumerators<LevelEventKind>()) EventHubs[LevelEventKind{kind.value}] = {};
    Hub(LevelEventKind::LevelExit).AddHandler({this, [this] { OnLevelExit(); }});
    Hub(LevelEventKind::LevelCompleted).AddHandler({this, [this] { OnLevelCompleted(); }});
    if (Application::IsDebugBuild()) DebugMenu = GetGameObject().AddComponent<DebugLevelMenu>();
}

void LevelController::Start() {
    // Gathered only here, so a walker created later has to be added to the list to get its
    // `InView` updated.
    Walkers = Scene::FindObjectsOfType<NpcWalker>();
    HideLoadingIndicator();
}

void LevelController::Update() {
    if (Walkers.empty() || LevelRegistry::GetLoadedLevelId() == kChapterOneMenu) return;
    for (const Ref<NpcWalker>& walker : Walkers) {
        // A walker may have been destroyed since the list was made.
        if (!walker) continue;
        const Vector3 position = walker->GetTransform().Position();
        walker->InView = IsInView(*Camera::Main(), position, kWalkerViewFactor) ||
                         (SecondaryView && IsInView(*SecondaryView, position, kWalkerViewFactor));
    }
}

void LevelController::FindPlayerObject() {
    if (!PlayerObject) PlayerObject = Scene::Find(kPlayerObjectName);
}

// The first call indexes the scene's markers by name and later calls reuse that index, so a marker
// created or renamed afterwards is not found under its new name.
Ref<GameObject> LevelController::FindMarker(std::string_view name) {
    if (!Markers) {
        Markers.emplace();
        for (const Ref<NamedMarker>& marker : Scene::FindObjectsOfType<NamedMarker>()) {
            // `emplace` leaves an existing entry alone, which is why the first of two equal names
            // wins.
            if (!Markers->emplace(marker->GetName(), marker).second) {
                Log::Warning(Format("Two markers are named {}; the first is used", marker), marker);
            }
        }
    }
    const auto found = Markers->find(name);
    // The index may still hold a marker that has since been destroyed; it counts as not found.
    if (found == Markers->end() || !found->second) return nullptr;
    return found->second->GetGameObject();
}

// Completion is recorded before the menu is requested, so the flags are set by the time the menu
// reads them. Unless loading is blocked, the loaded scene must belong to a level, because
// `MarkCompleted` throws for `None`.
void LevelController::OnLevelCompleted() {
    const LevelId id = LevelRegistry::GetLoadedLevelId();
    Log::Info(Format("Completed level {}, {}", static_cast<int>(id), id));
    LevelRegistry::get_Instance().MarkCompleted(id);
    // A finished level is not resumed. The menu's portal forgets the checkpoint as well, but only once the menu has
    // loaded: a quit on the way there would open this level again.
    if (!LoadingBlocked) CheckpointStore::Save(nullptr);
    LoadReturnMenu();
}

void LevelController::OnLevelExit() {
    // The registry outlives the scene, so the flag could still be true from a level finished
    // earlier.
    LevelRegistry::get_Instance().JustCompletedLevel = false;
    LoadReturnMenu();
}

void LevelController::LoadReturnMenu() {
    LevelRegistry& registry = LevelRegistry::get_Instance();
    const LevelId id = LevelRegistry::GetLoadedLevelId();
    // Special levels need their own branch: they lie outside the second chapter's range, so the
    // other one would send Rookery to Harbour even if it was entered from OuterReach. Otherwise
    // Quayside leads to Harbour and Breakwater to OuterReach.
    if (IsSpecialLevel(id)) {
        HubMenuController::SetReturnedFromSpecialLevel();
        registry.LoadLevel(LevelRegistry::get_ReturnMenu());
    } else {
        registry.LoadLevel(registry.IsSecondChapter(id) ? kChapterTwoMenu : kChapterOneMenu);
    }
}

void LevelController::ResetTimeScale() { Time::SetScale(1); }

}  // namespace game
