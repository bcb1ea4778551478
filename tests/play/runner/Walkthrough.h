#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "engine/core/text/Node.h"

namespace test {

/// A level's solution, from `tests/play/walkthroughs/`. Its steps are explained in docs/content/levels.md.
struct Walkthrough {
    /// A place in the steps at which the level can be resumed.
    struct Mark {
        std::string checkpoint;
        std::size_t next = 0;                    ///< the step that follows
        std::vector<engine::Node> afterRestart;  ///< they redo what the checkpoint does not restore
    };

    /// The scenes that have one, sorted.
    static std::vector<std::string> ListScenes();
    /// Throws when it is missing or is no list of steps.
    static Walkthrough Read(const std::string& scene);

    std::string scene;
    std::vector<engine::Node> steps;  ///< each a map whose first key says what to do
    std::vector<Mark> marks;
    std::string beacon;  ///< where the last walk goes
};

}  // namespace test
