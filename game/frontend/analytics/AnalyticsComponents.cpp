/*
 * Small components that connect scene objects to the native clients and to analytics. Crash
 * reporting and conversion tracking call the native bridge directly, on the phone only, while the
 * named logger goes through AnalyticsService.
 */
#include "game/frontend/analytics/AnalyticsComponents.h"

#include "engine/Scripting.h"
#include "game/frontend/analytics/AnalyticsService.h"
#include "native/analytics/Analytics.h"

namespace game {

using namespace engine;

void CrashReporterStarter::Describe(TypeBuilder<CrashReporterStarter>& type) { type.Base<Behaviour>(); }

void CrashReporterStarter::Start() {
    // On other platforms, the editor included, this does nothing.
    if (Application::Platform() == RuntimePlatform::IPhonePlayer) _StartCrashReporter();
}

void ConversionTracker::Describe(TypeBuilder<ConversionTracker>& type) {
    type.Base<Behaviour>();
    type.Method("ReportConversion", &ConversionTracker::ReportConversion);
}

// Static, as it needs nothing from the object. The component has no Start, so a conversion is
// reported only when something calls this, and once for each call.
void ConversionTracker::ReportConversion() {
    if (Application::Platform() == RuntimePlatform::IPhonePlayer) _ReportAdConversion();
}

void NamedEventLogger::Describe(TypeBuilder<NamedEventLogger>& type) {
    type.Base<Behaviour>();
    type.Method("LogNamedEvent", &NamedEventLogger::LogNamedEvent);
}

// The object's name is the event's name, so renaming the object in the scene changes what is
// logged.
void NamedEventLogger::LogNamedEvent() { AnalyticsService::LogEvent(GetName()); }

}  // namespace game
