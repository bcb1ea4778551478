#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "game/flow/level/LevelEvents.h"
#include "game/frontend/localization/LanguageFontSet.h"

namespace engine {
class Camera;
class TextAsset;
}  // namespace engine

namespace game {

class DebugLevelMenu;
class NamedMarker;
class NavManager;
class NpcWalker;
class TapMarker;

/// The hub of a level or menu scene: everything else finds the level's parts, its space and its events here.
class LevelController : public engine::Behaviour {
public:
    static constexpr std::string_view kPlayerObjectName = "Player";

    static void Describe(engine::TypeBuilder<LevelController>& type);

    // These two answer null in a scene without a controller.
    static engine::Ref<LevelController> get_Instance();
    static engine::Ref<game::NavManager> get_NavManager();

    /// `get_DebugLogging`, but false there.
    static bool IsTracing();

    // These throw `NullReferenceError` there.
    /// Null until tap-to-walk has started.
    static engine::Ref<engine::GameObject> get_PlayerObject();
    static engine::Ref<engine::Transform> get_LevelRoot();
    static engine::Ref<game::TapMarker> get_TapMarker();
    static bool get_DebugLogging();
    static LevelEventHub& Hub(LevelEventKind kind);

    // Level space is the level root's own: x and y lie in the view plane, z is the depth.
    static engine::Vector3 WorldToLevel(const engine::Vector3& worldPoint);
    static engine::Vector3 LevelToWorld(const engine::Vector3& levelPoint);
    static engine::Vector3 ScreenToLevel(engine::Ref<engine::Camera> camera, const engine::Vector3& screenPoint);
    static engine::Vector3 LevelToScreen(engine::Ref<engine::Camera> camera, const engine::Vector3& levelPoint);
    static float ScreenLengthToWorld(float pixels);
    /// Whether the point lies in a box around `view` that is `factor` times the main camera's framing box.
    static bool IsInView(const engine::Component& view, const engine::Vector3& worldPoint, float factor);

    static void ShowLoadingIndicator();
    static void HideLoadingIndicator();

    engine::Ref<game::NavManager> NavManager;  ///< none in a menu
    engine::Ref<engine::Transform> LevelRoot;
    engine::Ref<game::TapMarker> TapMarker;
    bool DebugLogging = false;  ///< traces every scripted step
    engine::Ref<engine::TextAsset> LocalizationText;
    std::vector<LanguageFontSet> LanguageFonts;
    engine::Ref<engine::Component> SecondaryView;  ///< walkers near it count as on screen too
    bool LoadingBlocked = false;                   ///< no level is loaded or marked completed meanwhile

    std::vector<engine::Ref<NpcWalker>> Walkers;
    engine::Ref<engine::GameObject> PlayerObject;
    engine::Ref<DebugLevelMenu> DebugMenu;

    std::map<LevelEventKind, LevelEventHub>& get_EventHubs() { return EventHubs; }
    void set_PlayerObject(engine::Ref<engine::GameObject> player) { PlayerObject = player; }
    void FindPlayerObject();
    /// The object of the `NamedMarker` so named, among those that were active at the first call; null for none.
    engine::Ref<engine::GameObject> FindMarker(std::string_view name);

    void OnLevelCompleted();
    void OnLevelExit();
    void ResetTimeScale();
    engine::Routine LoadingIndicatorRoutine();

    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void LoadReturnMenu();

    std::map<LevelEventKind, LevelEventHub> EventHubs;
    std::optional<std::map<std::string, engine::Ref<NamedMarker>, std::less<>>> Markers;
};

}  // namespace game
