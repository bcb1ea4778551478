/*
 * Builds the file-backed services from the engine's settings, so the engine must be current before
 * the first use.
 */
#include "system/Services.h"

#include "engine/core/Engine.h"
#include "engine/core/Slot.h"
#include "system/desktop/FileStores.h"
#include "system/desktop/JournalClients.h"

namespace phone {

using namespace engine;

Services::Services() {
    const EngineSettings& settings = Engine::Current().Settings();
    Cloud = std::make_unique<FolderCloudStore>(settings.cloudFolder);
    Defaults = std::make_unique<FileUserDefaults>(settings.dataFolder + "/defaults.json");

    // Each client takes its own copy, but all copies hold the same path, so the calls of all four
    // end up in one file.
    const Journal journal(settings.dataFolder + "/events.jsonl");
    Analytics = std::make_unique<JournalAnalyticsClient>(journal);
    Crashes = std::make_unique<JournalCrashClient>(journal);
    Conversions = std::make_unique<JournalConversionClient>(journal);
    Social = std::make_unique<JournalSocialKit>(journal);
}

Services& Services::Get() { return Slot<Services>(); }

}  // namespace phone
