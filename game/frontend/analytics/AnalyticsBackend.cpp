/*
 * Passes analytics calls to the phone's native bridge as C strings. Starting the session is
 * guarded by a flag in each instance; the logging methods do not consult it, so the caller must
 * see to the order.
 */
#include "game/frontend/analytics/AnalyticsBackend.h"

#include <array>
#include <vector>

#include "engine/core/Errors.h"
#include "engine/core/text/Format.h"
#include "native/analytics/Analytics.h"

namespace game {

using namespace engine;

void IosAnalyticsBackend::StartSession(const std::string& apiKey) {
    if (Started) return;
    _StartAnalytics(apiKey.c_str());
    Started = true;
}

void IosAnalyticsBackend::LogEvent(const std::string& name) { _LogAnalyticsEvent(name.c_str()); }

void IosAnalyticsBackend::LogEventWithParameters(const std::string& name, Texts pairs) {
    // These pointers are borrowed from the strings in pairs, which must outlive the native call.
    // The count passed is that of texts, not of pairs: two pairs make 4.
    std::vector<const char*> values;
    for (const std::string& text : pairs) values.push_back(text.c_str());
    _LogAnalyticsEventWithParameters(name.c_str(), values.data(), Count(values));
}

void IosAnalyticsBackend::LogEventWithValue(const std::string& name, const std::string& key, const std::string& value,
                                            Texts extra) {
    // The temporary array holds copies of both strings until the call returns, so the borrowed
    // pointers stay valid.
    LogEventWithParameters(name, std::array{value, key});
    // The extra texts go into a second event with the value in its name: "Level" and "3" give
    // "Level_3". Without extras only the first event is logged.
    if (!extra.empty()) LogEventWithParameters(Format("{}{}{}", name, kEventNameSeparator, value), extra);
}

}  // namespace game
