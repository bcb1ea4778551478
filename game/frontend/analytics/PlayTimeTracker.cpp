/*
 * Measures play time as the distance between the clock and a start mark, and turns it into
 * analytics events. StartLevel or Resume sets the mark, ReportCheckpoint reads the time in
 * between, and Stop closes the level. LoadTotal has to run before the first Stop, which otherwise
 * saves a total that counts from zero over the stored one.
 */
#include "game/frontend/analytics/PlayTimeTracker.h"

#include <array>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/storage/Preferences.h"
#include "game/flow/checkpoints/Checkpoint.h"
#include "game/flow/level/LevelRegistry.h"
#include "game/frontend/analytics/AnalyticsBackend.h"
#include "game/frontend/analytics/AnalyticsService.h"

namespace game {

using namespace engine;

namespace {

constexpr const char* kCompletedEvent = "LevelCompleted";
constexpr const char* kLevelParameter = "Level";
constexpr const char* kLevelTimePrefix = "Time_";
constexpr const char* kLevelTimeParameter = "LevelTime";
constexpr const char* kTotalSuffix = "_Total";
constexpr const char* kCheckpointPrefix = "Reached_";
constexpr const char* kCheckpointParameter = "Checkpoint";
constexpr const char* kCheckpointTimeParameter = "CheckpointTime";

/// "hh:mm:00", rounded up. The hours do not wrap at a day.
std::string TimeText(float seconds) {
    // For 3660 seconds this gives 61 minutes and the text "01:01:00"; 1500 minutes give
    // "25:00:00".
    const int minutes = LevelRegistry::RoundUpToMinutes(seconds);
    return Format("{:02}:{:02}:{:02}", minutes / 60, minutes % 60, 0);
}

std::string MinutesText(float seconds) { return std::to_string(LevelRegistry::RoundUpToMinutes(seconds)); }

// Returns the strings by value. As a temporary argument the array lives until the end of the
// call's full expression, so the span made from it must not be kept after the call.
template <class... Parts>
std::array<std::string, sizeof...(Parts)> Texts(const Parts&... parts) {
    return {parts...};
}

}  // namespace

float PlayTimeTracker::GetElapsed() const { return Time::Now() - StartTime; }

void PlayTimeTracker::LoadTotal() { TotalTime = Preferences::GetFloat(PrefsKey); }

void PlayTimeTracker::StartLevel() {
    StartTime = Time::Now();
    LevelTime = 0;
}

void PlayTimeTracker::Resume(Checkpoint& checkpoint, float seconds) {
    // Moves the mark back instead of keeping an offset: resuming 40 seconds at time 100 sets it to
    // 60, and at time 110 the elapsed time is 50.
    StartTime = Time::Now() - seconds;
    LevelTime = seconds;
    // Gives the next checkpoint a time to subtract, so that its report covers only the stretch
    // since this one.
    checkpoint.set_Time(seconds);
}

void PlayTimeTracker::Stop(bool report) {
    // Adds everything since the mark, including seconds granted by Resume, so it should run once
    // for each StartLevel or Resume.
    LevelTime = GetElapsed();
    TotalTime += LevelTime;
    Preferences::SetFloat(PrefsKey, TotalTime);
    Preferences::Save();
    // Comes after the total is updated, because the report also sends TotalTime.
    if (report) ReportLevelComplete(LevelRegistry::GetLoadedLevelId(), LevelTime);
}

void PlayTimeTracker::ReportLevelComplete(LevelId level, float seconds) const {
    const std::string name = LevelRegistry::GetLevelName(level);
    AnalyticsService::LogEventWithValue(kCompletedEvent, kLevelParameter, name);
    AnalyticsService::LogTypedEvent(kCompletedEvent, Texts(kLevelParameter), Texts(name), {}, {});

    const std::string timeEvent = kLevelTimePrefix + name;
    AnalyticsService::LogEventWithValue(timeEvent, kLevelTimeParameter, TimeText(seconds));
    // PrefsKey is both the storage key and the parameter's name here, so changing it affects the
    // saved total and the reports alike.
    AnalyticsService::LogEventWithValue(timeEvent + kTotalSuffix, PrefsKey, TimeText(TotalTime));
    AnalyticsService::LogTypedEvent(timeEvent, {}, {}, Texts(kLevelTimeParameter, PrefsKey),
                                    Texts(MinutesText(seconds), MinutesText(TotalTime)));
}

void PlayTimeTracker::ReportCheckpoint(Ref<Checkpoint> checkpoint, Ref<Checkpoint> previous) const {
    if (!checkpoint) return;
    Log::Info(Format("Reached the checkpoint {}; the one before was {}", checkpoint, previous));
    // Has to be stored before the subtraction below, which reads it back.
    checkpoint->set_Time(GetElapsed());
    // With 130 seconds elapsed and the previous checkpoint at 50, this is 80. Without a previous
    // one it is 0, not the time since the level began.
    const float seconds = previous ? checkpoint->get_Time() - previous->get_Time() : 0;

    const std::string& name = checkpoint->GetName();
    const std::string levelEvent = kCheckpointPrefix + LevelRegistry::GetLevelName(LevelRegistry::GetLoadedLevelId());
    const std::string reachedEvent = Format("{}{}{}", levelEvent, kEventNameSeparator, kCheckpointParameter);
    AnalyticsService::LogEventWithValue(reachedEvent, kCheckpointParameter, name);
    AnalyticsService::LogEventWithValue(Format("{}{}{}", reachedEvent, kEventNameSeparator, name),
                                        kCheckpointTimeParameter, TimeText(seconds));
    AnalyticsService::LogTypedEvent(levelEvent, Texts(kCheckpointParameter), Texts(name),
                                    Texts(kCheckpointTimeParameter), Texts(MinutesText(seconds)));
}

}  // namespace game
