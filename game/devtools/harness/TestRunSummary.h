/*
 * Plain counters that the constructor fills once, with a few questions answered from them.
 */
#pragma once

#include <span>

#include "game/devtools/harness/SceneTestResult.h"

namespace game {

/// The results of a run, counted.
struct TestRunSummary {
    explicit TestRunSummary(std::span<const TestOutcome* const> results);

    // Inconclusive, skipped and ignored results do not spoil success, and an empty run succeeds
    // too.
    bool IsSuccess() const { return Failures == 0 && Errors == 0; }
    int TestsNotRun() const { return SkippedCount + IgnoredCount + NotRunnableCount; }
    double DurationSeconds() const { return Duration; }

    int Errors = 0;  ///< exceptions and time-outs
    int Failures = 0;
    int IgnoredCount = 0;
    int InconclusiveCount = 0;
    int NotRunnableCount = 0;
    int ResultCount = 0;
    int SkippedCount = 0;
    int Passed = 0;
    int TestsRun = 0;
    double Duration = 0;
};

}  // namespace game
