/*
 * Brings the game up and picks the scene it opens with. `Awake` settles the device's quality and
 * creates the startup object; `Start` then readies the registry and the progress store and begins
 * a coroutine that loads the chosen scene. The choice rests on what is unlocked, on the saved
 * checkpoint and on the registry's current level.
 */
#include "game/flow/level/GameBootstrap.h"

#include <array>

#include "engine/Scripting.h"
#include "engine/scene/content/Resources.h"
#include "game/flow/checkpoints/CheckpointStore.h"
#include "game/flow/level/LevelController.h"
#include "game/flow/level/LevelRegistry.h"
#include "game/flow/storage/ProgressStore.h"
#include "game/frontend/analytics/AnalyticsComponents.h"

namespace game {

using namespace engine;

namespace {

constexpr std::string_view kStartupPrefab = "prefabs/Startup";
constexpr std::string_view kStartupObjectName = "Startup";
constexpr int kAntiAliasingSamples = 2;

struct Quality {
    int frameRate;
    bool antiAliased;  ///< false leaves the setting as it is
};

constexpr Quality kLow{30, false};
constexpr Quality kMedium{60, false};
constexpr Quality kHigh{60, true};

/// Of the generations 1 to 17. The early tablets with few pixels can afford more than their successors.
constexpr std::array kOlderDevices{kLow,  kLow,  kLow, kLow,    kLow,    kLow,  kLow,    kLow,   kLow,
                                   kHigh, kHigh, kLow, kMedium, kMedium, kHigh, kMedium, kMedium};

/// A device that is not known is taken to be a new one.
Quality QualityOf(int generation) {
    // Generations count from 1 and the table from 0: generation 13 reads entry 12, which is
    // `kMedium`. Both 0 and 18 fall outside and get `kHigh`.
    return generation >= 1 && generation <= Count(kOlderDevices) ? At(kOlderDevices, generation - 1) : kHigh;
}

LevelId ChooseFirstScene() {
    // Until the first chapter's menu is unlocked, the saved checkpoint is not even looked at.
    if (!LevelRegistry::get_Instance().IsUnlocked(kChapterOneMenu)) return kFirstLevel;

    const LevelId saved = CheckpointStore::ReadSavedLevel();
    Log::Info(Format("Level of the saved checkpoint: {}", saved));
    // A damaged save that names the start scene would start the game over and over.
    if (saved != LevelId::None && saved != LevelId::Start) return saved;
    // Without a usable save, the second chapter's menu opens only if it is the current level; any
    // other value leads to the first chapter's.
    return LevelRegistry::get_CurrentLevel() == kChapterTwoMenu ? kChapterTwoMenu : kChapterOneMenu;
}

}  // namespace

void GameBootstrap::Describe(TypeBuilder<GameBootstrap>& type) {
    type.Base<Behaviour>();
    type.Method("ConfigureDeviceQuality", &GameBootstrap::ConfigureDeviceQuality);
    type.Method("InstantiateStartupPrefab", &GameBootstrap::InstantiateStartupPrefab);
    type.Method("InitializeServices", &GameBootstrap::InitializeServices);
    // The coroutine is started by this name, so the text here and in `InitializeServices` must
    // stay the same.
    type.Method("StartupRoutine", &GameBootstrap::StartupRoutine);
}

void GameBootstrap::Awake() {
    ConfigureDeviceQuality();
    InstantiateStartupPrefab();
}

void GameBootstrap::Start() { InitializeServices(); }

void GameBootstrap::ConfigureDeviceQuality() {
    Device& device = Device::Get();
    const Quality quality = QualityOf(device.Generation);
    device.TargetFrameRate = quality.frameRate;
    if (quality.antiAliased) device.AntiAliasing = kAntiAliasingSamples;
}

void GameBootstrap::InstantiateStartupPrefab() {
    const Ref<GameObject> prefab = Resources::Load<GameObject>(kStartupPrefab);
    // A missing prefab is not fatal: the warning is logged and startup goes on without the object.
    if (!prefab) {
        Log::Warning(Format("Starting without {}", kStartupPrefab), this);
        return;
    }
    Scene::Instantiate(prefab)->SetName(std::string(kStartupObjectName));
}

void GameBootstrap::InitializeServices() {
    LevelRegistry::get_Instance();
    ProgressStore::get_Instance().Init();
    ConversionTracker::ReportConversion();
    // Comes last, since choosing the scene reads the registry.
    StartCoroutine("StartupRoutine");
}

Routine GameBootstrap::StartupRoutine() {
    LevelController::ShowLoadingIndicator();
    // Even a wait of zero seconds gives up control once, so the indicator has a chance to appear
    // before loading begins.
    co_yield WaitForSeconds(0);
    LevelRegistry::get_Instance().LoadLevel(ChooseFirstScene());
}

}  // namespace game
