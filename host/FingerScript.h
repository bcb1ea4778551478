#pragma once

#include <string_view>
#include <vector>

#include "engine/input/InputEvent.h"

namespace host {

/// The fingers of an `--input` file: lines of `FRAME FINGER down|move|up X Y`, blank lines and `#` comments.
class FingerScript {
public:
    FingerScript() = default;
    /// A faulty line throws `engine::ContentError`.
    FingerScript(std::string_view text, std::string_view fileName);

    /// Hands the engine what is due up to that frame.
    void PostUpTo(int frame);

private:
    struct Line {
        int frame;
        engine::InputEvent event;
    };

    std::vector<Line> lines_;
    std::size_t next_ = 0;
};

}  // namespace host
