/*
 * Tallies the outcomes in one pass, putting each into a single counter by its state, then derives
 * how many were run.
 */
#include "game/devtools/harness/TestRunSummary.h"

namespace game {

TestRunSummary::TestRunSummary(std::span<const TestOutcome* const> results) {
    for (const TestOutcome* result : results) {
        Duration += result->get_Duration();
        ++ResultCount;
        switch (result->get_State()) {
            case TestOutcomeState::Success: ++Passed; break;
            case TestOutcomeState::Failure: ++Failures; break;
            case TestOutcomeState::Error:
            case TestOutcomeState::Cancelled: ++Errors; break;
            case TestOutcomeState::Inconclusive: ++InconclusiveCount; break;
            case TestOutcomeState::NotRunnable: ++NotRunnableCount; break;
            case TestOutcomeState::Ignored: ++IgnoredCount; break;
            default: ++SkippedCount; break;
        }
    }
    // Has to follow the loop, since it reads the finished counters: 10 results with 2 skipped and
    // 1 ignored give 7 run.
    TestsRun = ResultCount - TestsNotRun();
}

}  // namespace game
