#pragma once

#include <exception>
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Object.h"
#include "engine/core/text/Format.h"

namespace engine {

enum class LogType { Error = 0, Assertion = 1, Warning = 2, Message = 3, Exception = 4 };

/// The object that a line is about: give a pointer, a reference or a `Ref`.
struct LogContext {
    LogContext() = default;
    LogContext(const Object* context) : object(context) {}
    LogContext(const Object& context) : object(&context) {}
    LogContext(const UntypedRef& context) : object(context.GetObject()) {}

    const Object* object = nullptr;
};

struct LogEntry {
    LogType type = LogType::Message;
    std::string text;
    std::string trace;    ///< for an exception: where it came out
    std::string context;  ///< the context object's path
    /// A callback sets this to say that a test was waiting for this error, so it does not fail the run.
    bool expected = false;

    bool IsError() const { return type != LogType::Message && type != LogType::Warning; }
};

namespace Log {

void Write(LogType type, std::string_view text, LogContext context = {}, std::string_view trace = {});
inline void Info(std::string_view text, LogContext context = {}) { Write(LogType::Message, text, context); }
inline void Warning(std::string_view text, LogContext context = {}) { Write(LogType::Warning, text, context); }
inline void Error(std::string_view text, LogContext context = {}) { Write(LogType::Error, text, context); }

/// "TypeName: message".
std::string Describe(const std::exception& exception);
/// `where` names the callback or coroutine that was abandoned.
void Exception(const std::exception& exception, LogContext context = {}, std::string_view where = {});

/// The game's one listener, called inside the call that logs. An empty function removes it.
void SetCallback(std::function<void(LogEntry&)> callback);

}  // namespace Log

/// Runs game code on behalf of `object`; what it throws is logged and goes no further.
template <class Call>
void RunGuarded(const Object& object, std::string_view where, Call&& call) {
    try {
        call();
    } catch (const std::exception& exception) {
        Log::Exception(exception, object, where);
    }
}

}  // namespace engine
