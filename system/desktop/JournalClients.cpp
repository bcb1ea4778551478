/*
 * Turns each client call into one JSON object and appends it as a line to the journal's file. The
 * clients only put together the members that are special to a call, and `Write` adds the rest and
 * deals with file errors.
 */
#include "system/desktop/JournalClients.h"

#include <vector>

#include "engine/core/Log.h"
#include "engine/core/storage/Files.h"
#include "engine/core/text/Node.h"
#include "engine/core/text/Text.h"

namespace phone {

using namespace engine;

namespace {

constexpr std::string_view kAnalytics = "analytics";

}  // namespace

// Client and call go in unescaped, so they must be plain words; details must be quoted by the
// caller. "crash" and "start" without details give {"client":"crash","call":"start"}, with no
// comma left dangling.
void Journal::Write(std::string_view client, std::string_view call, std::string_view details) const {
    const std::string line =
        Format(R"({{"client":"{}","call":"{}"{}{}}})", client, call, details.empty() ? "" : ",", details);
    try {
        Files::Append(path_, line + '\n');
    } catch (const FileError& error) {
        Log::Warning(Format("An event was lost: {}", error.what()));
    }
}

void JournalAnalyticsClient::EnableCrashReporting() { journal_.Write(kAnalytics, "enableCrashReporting"); }

void JournalAnalyticsClient::StartSession(const std::string& /*apiKey*/) { journal_.Write(kAnalytics, "startSession"); }

void JournalAnalyticsClient::LogEvent(const std::string& name) {
    journal_.Write(kAnalytics, "logEvent", Format(R"("name":{})", QuoteJson(name)));
}

void JournalAnalyticsClient::LogEvent(const std::string& name, const Parameters& parameters) {
    std::vector<std::string> members;
    // A level of 3 becomes "level":"3", as values are texts; without parameters the object is
    // written empty.
    for (const auto& [key, value] : parameters) members.push_back(QuoteJson(key) + ':' + QuoteJson(value));
    journal_.Write(kAnalytics, "logEvent",
                   Format(R"("name":{},"parameters":{{{}}})", QuoteJson(name), Text::Join(members, ",")));
}

void JournalCrashClient::Start() { journal_.Write("crash", "start"); }

void JournalConversionClient::Report(const std::string& /*id*/, const std::string& /*label*/, const std::string& value,
                                     bool repeatable) {
    // A bool is formatted as true or false, which is valid JSON without quotes.
    journal_.Write("conversion", "report", Format(R"("value":{},"repeatable":{})", QuoteJson(value), repeatable));
}

void JournalSocialKit::Initialize(std::function<void()> onDone) {
    journal_.Write("social", "initialize");
    // Runs before `Initialize` returns; calling an empty function would throw.
    if (onDone) onDone();
}

}  // namespace phone
