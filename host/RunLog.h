#pragma once

#include <fstream>
#include <string>

#include "engine/core/Log.h"

namespace host {

/// Where the engine's log goes: all of it to a file, warnings and errors also to standard error.
class RunLog {
public:
    RunLog(const std::string& path, bool showEverything);

    void Write(const engine::LogEntry& entry);
    /// Whether there was an error or exception that no test expected.
    bool SawError() const { return sawError_; }

private:
    std::ofstream file_;
    bool showEverything_;
    bool sawError_ = false;
};

}  // namespace host
