/*
 * Turns each log call into a `LogEntry` and passes it first to the game's listener, then to
 * `writeLog` from the engine's settings. The listener gets the entry by reference, so `writeLog`
 * sees what it changed, such as `expected`. It sits in an engine slot, so a new engine starts
 * without one.
 */
#include "engine/core/Log.h"

#include "engine/core/Engine.h"
#include "engine/core/Slot.h"

namespace engine {
namespace {

struct LogListener {
    std::function<void(LogEntry&)> callback;
    // Set while the callback runs: what it logs itself skips it and goes to `writeLog` alone,
    // which ends the recursion.
    bool inCallback = false;
};

void TellListener(LogEntry& entry) {
    LogListener& listener = Slot<LogListener>();
    if (!listener.callback || listener.inCallback) return;
    listener.inCallback = true;
    try {
        auto callback = listener.callback;  // it may replace itself
        callback(entry);
    } catch (const std::exception& exception) {
        // The flag is still set, so this line bypasses the callback that threw. It is written
        // before the entry that the callback was given.
        Log::Exception(exception, {}, "the log callback");
    }
    listener.inCallback = false;
}

}  // namespace

void Log::Write(LogType type, std::string_view text, LogContext context, std::string_view trace) {
    LogEntry entry{type, std::string(text), std::string(trace), context.object ? context.object->GetPath() : ""};
    TellListener(entry);
    if (const auto& writeLog = Engine::Current().Settings().writeLog) writeLog(entry);
}

std::string Log::Describe(const std::exception& exception) {
    return Format("{}: {}", SimpleName(typeid(exception)), exception.what());
}

void Log::Exception(const std::exception& exception, LogContext context, std::string_view where) {
    // For a `Door` at "Root/Door" and `where` "Awake" this becomes "Root/Door (Door) in Awake".
    std::string trace;
    if (context.object) trace = Format("{} ({})", context.object->GetPath(), SimpleName(typeid(*context.object)));
    if (!where.empty()) trace += Format("{}in {}", trace.empty() ? "" : " ", where);
    Write(LogType::Exception, Describe(exception), context, trace);
}

void Log::SetCallback(std::function<void(LogEntry&)> callback) { Slot<LogListener>().callback = std::move(callback); }

}  // namespace engine
