/*
 * Passes the game's analytics calls on to the service clients. `_StartAnalytics` settles whether
 * analytics is on and keeps the answer in a slot, which both event functions read before they send
 * anything. Conversions and the crash reporter go straight to their clients.
 */
#include "native/analytics/Analytics.h"

#include "engine/core/Log.h"
#include "engine/scene/content/Project.h"
#include "system/Services.h"

using namespace engine;
using phone::Services;

namespace {

constexpr const char* kOptOutDefault = "analytics_enabled";
constexpr const char* kConversionValue = "1.638000";

struct AnalyticsState {
    bool analyticsEnabled = false;
};

bool& AnalyticsEnabled() { return Slot<AnalyticsState>().analyticsEnabled; }

}  // namespace

void _StartAnalytics(const char* apiKey) {
    // Must be settled before the client is touched: a later call with the default changed also
    // switches the events on or off.
    AnalyticsEnabled() = !Services::Get().Defaults->GetBool(kOptOutDefault);
    Log::Info(AnalyticsEnabled() ? "Analytics enabled" : "Analytics disabled");
    if (!AnalyticsEnabled()) return;
    Services::Get().Analytics->EnableCrashReporting();
    Services::Get().Analytics->StartSession(apiKey);
}

void _LogAnalyticsEvent(const char* name) {
    if (AnalyticsEnabled()) Services::Get().Analytics->LogEvent(name);
}

void _LogAnalyticsEventWithParameters(const char* name, const char* const* values, int count) {
    if (!AnalyticsEnabled()) return;
    phone::AnalyticsClient::Parameters parameters;
    // {"3", "level", "x"} with count 3 sets "level" to "3"; key 3 then ends the loop, so "x" is
    // never read.
    for (int key = 1; key < count; key += 2) parameters[values[key]] = values[key - 1];
    Services::Get().Analytics->LogEvent(name, parameters);
}

void _ReportAdConversion() {
    const Project& project = Project::Get();
    Services::Get().Conversions->Report(project.Setting("ConversionId"), project.Setting("ConversionLabel"),
                                        kConversionValue, /*repeatable=*/false);
}

void _StartCrashReporter() { Services::Get().Crashes->Start(); }
