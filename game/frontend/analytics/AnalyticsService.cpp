/*
 * Passes the game's reports to one shared backend and starts the social kit. Start fills the
 * shared slot only on an iPhone; the static report calls test that slot each time, so callers need
 * no platform check and no instance of their own.
 */
#include "game/frontend/analytics/AnalyticsService.h"

#include <memory>

#include "engine/Scripting.h"
#include "engine/scene/content/Project.h"
#include "game/flow/support/DebugLog.h"
#include "game/frontend/analytics/AnalyticsBackend.h"
#include "system/Services.h"

namespace game {

using namespace engine;

namespace {

constexpr std::string_view kApiKeySetting = "AnalyticsKey";

// Hands out a reference to the slot, so that Start can fill it in place. It holds null until then,
// which is why the report calls test it first.
std::unique_ptr<AnalyticsBackend>& Backend() { return Slot<std::unique_ptr<AnalyticsBackend>>(); }

}  // namespace

void AnalyticsService::Describe(TypeBuilder<AnalyticsService>& type) {
    type.Base<Behaviour>();
    type.Method("OnSocialKitInitialized", &AnalyticsService::OnSocialKitInitialized);
}

void AnalyticsService::Start() {
    DebugLog::Log("Starting analytics");
    if (Application::Platform() == RuntimePlatform::IPhonePlayer) {
        Backend() = std::make_unique<IosAnalyticsBackend>();
        Backend()->StartSession(Project::Get().Setting(kApiKeySetting));
    }
    // Stands outside the platform check, so the social kit is initialized everywhere, with or
    // without a backend.
    phone::Services::Get().Social->Initialize(&OnSocialKitInitialized);
}

void AnalyticsService::OnSocialKitInitialized() { Log::Info("The social kit is ready"); }

void AnalyticsService::LogEvent(const std::string& name) {
    if (Backend()) Backend()->LogEvent(name);
}

void AnalyticsService::LogEventWithParameters(const std::string& name, Texts pairs) {
    if (Backend()) Backend()->LogEventWithParameters(name, pairs);
}

void AnalyticsService::LogEventWithValue(const std::string& name, const std::string& key, const std::string& value,
                                         Texts extra) {
    // Logged before the backend is tested, so the event shows up even where it is not sent.
    DebugLog::Log(Format("Analytics event {}: {} = {}", name, key, value));
    if (Backend()) Backend()->LogEventWithValue(name, key, value, extra);
}

void AnalyticsService::LogTypedEvent(const std::string&, Texts, Texts, Texts, Texts) {}

}  // namespace game
