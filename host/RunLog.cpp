/*
 * Formats each log entry as text for the file and, where it matters, for standard error, and
 * remembers whether an unexpected error went by. A log file that cannot be opened costs a warning
 * but does not stop the run.
 */
#include "host/RunLog.h"

#include <iostream>

namespace host {

using namespace engine;

RunLog::RunLog(const std::string& path, bool showEverything) : file_(path), showEverything_(showEverything) {
    if (!file_) std::cerr << "Warning: cannot write the log to " << path << '\n';
}

void RunLog::Write(const LogEntry& entry) {
    const bool isPlain = entry.type == LogType::Message;
    std::string line =
        isPlain || entry.type == LogType::Exception ? entry.text : Format("{}: {}", entry.type, entry.text);
    // The context is a fallback, shown only when there is no trace.
    if (!entry.trace.empty()) {
        line += "\n    at " + entry.trace;
    } else if (!entry.context.empty()) {
        line += Format(" [{}]", entry.context);
    }
    line += '\n';

    // Flushed with each entry, so the file is up to date even if the process dies right after.
    file_ << line << std::flush;
    if (!isPlain || showEverything_) std::cerr << line;
    sawError_ = sawError_ || (entry.IsError() && !entry.expected);
}

}  // namespace host
