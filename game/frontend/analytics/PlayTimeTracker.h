#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "game/flow/level/LevelId.h"

namespace game {

class Checkpoint;

/// Times the current level and keeps the total of all completed ones, in seconds of game time: a pause does not count.
class PlayTimeTracker {
public:
    float StartTime = 0;
    float LevelTime = 0;  ///< as last measured
    float TotalTime = 0;
    std::string PrefsKey = "TotalPlayTime";

    float get_LevelTime() const { return LevelTime; }
    float GetElapsed() const;

    void LoadTotal();
    void StartLevel();
    /// Goes on as if `seconds` had been played, and the checkpoint reached just now.
    void Resume(Checkpoint& checkpoint, float seconds);
    /// Adds the level's time to the saved total.
    void Stop(bool report);

    /// `previous` is the one before it in its group. Either may be null.
    void ReportCheckpoint(engine::Ref<Checkpoint> checkpoint, engine::Ref<Checkpoint> previous) const;
    void ReportLevelComplete(LevelId level, float seconds) const;
};

}  // namespace game
