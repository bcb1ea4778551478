/*
 * Passes a photo's path to the platform backend with localized texts, and receives the outcome
 * later through methods called by name. Awake has to run first, as it publishes the instance and
 * makes the backend. On success a sound is played and an analytics event logged and, in one
 * variant, the preview's exit actions run.
 */
#include "game/frontend/photo/ShareManager.h"

#include "engine/Scripting.h"
#include "engine/audio/Audio.h"
#include "game/flow/sequences/ActionListComponent.h"
#include "game/frontend/analytics/AnalyticsService.h"
#include "game/frontend/localization/LocalizationTable.h"
#include "game/frontend/menus/MenuLinks.h"

namespace game {

using namespace engine;

namespace {

constexpr const char* kMessageKey = "<share.message>";
constexpr const char* kSubjectKey = "<share.subject>";
constexpr const char* kSavedKey = "<share.saved>";
constexpr const char* kFailedKey = "<share.failed>";
constexpr const char* kOkKey = "<share.ok>";
constexpr const char* kSuccessSoundEvent = "ShareSuccess";
constexpr const char* kAnalyticsPrefix = "Share_";

struct ShareState {
    Ref<ShareManager> Instance;
};

std::string Localized(std::string_view key) { return LocalizationTable::get_Instance().Lookup(key); }

}  // namespace

void ShareManager::Describe(TypeBuilder<ShareManager>& type) {
    type.Base<Behaviour>();
    // The results arrive as messages, so these names have to match what the sender uses, even if a
    // method is renamed.
    type.Method("OnShareSuccess", &ShareManager::OnShareSuccess);
    type.Method("OnShareSuccessAndExitPreview", &ShareManager::OnShareSuccessAndExitPreview);
    type.Method("OnShareFailed", &ShareManager::OnShareFailed);
    type.Method("ShareOptionsDidLoad", &ShareManager::ShareOptionsDidLoad);
}

Ref<ShareManager> ShareManager::get_Instance() { return Slot<ShareState>().Instance; }

void ShareManager::Awake() {
    Slot<ShareState>().Instance = this;
    Backend = std::make_unique<IosShareBackend>();
    Backend->Init();
}

void ShareManager::Share(const std::string& imagePath) {
    // Before Awake there is no backend, and the request is dropped without a result.
    if (!Backend) return;
    Backend->ShowShareOptions(imagePath, Localized(kMessageKey), UrlLink::HomePage(), Localized(kSubjectKey));
}

void ShareManager::SaveToGallery(const std::string& imagePath) {
    if (Backend) Backend->SaveToGallery(imagePath, Localized(kSavedKey), Localized(kFailedKey), Localized(kOkKey));
}

void ShareManager::OnShareSuccess(const std::string& activity) {
    Log::Info(Format("Shared a photo: {}", activity), this);
    Audio::Play(kSuccessSoundEvent);
    // An activity of "Mail" is logged as "Share_Mail".
    AnalyticsService::LogEvent(kAnalyticsPrefix + activity);
}

void ShareManager::OnShareSuccessAndExitPreview(const std::string& activity) {
    Log::Info("Leaving the photo's preview", this);
    OnShareSuccess(activity);
    // The object must be in the scene, but its action list is optional.
    if (const auto actions = Scene::Find(kExitPreviewObjectName)->GetComponent<ActionListComponent>()) {
        StartCoroutine(actions->RunRoutine());
    }
}

void ShareManager::OnShareFailed(const std::string& text) {
    // Only logs; a ShareFailureActionList on the same object has a method of the same name, and
    // that one runs the actions.
    Log::Info(Format("The photo was not shared {}", text), this);
}

void ShareManager::ShareOptionsDidLoad(const std::string& /*text*/) {
    Log::Info("The share sheet is up", this);
    Time::SetScale(0);
}

}  // namespace game
