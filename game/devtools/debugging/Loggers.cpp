/*
 * Logs when an object starts or a message arrives. The message methods have no member functions of
 * their own: `Describe` makes them from lambdas, one for each name in a list.
 */
#include "game/devtools/debugging/Loggers.h"

#include "engine/Scripting.h"
#include "engine/core/types/Values.h"

namespace game {

using namespace engine;

void NameLogger::Describe(TypeBuilder<NameLogger>& type) { type.Base<Behaviour>(); }

void NameLogger::Start() { Log::Warning("Here is " + GetName(), GetGameObject()); }

void MessageLogger::Describe(TypeBuilder<MessageLogger>& type) {
    type.Base<Behaviour>();
    type.Field("Subject", &MessageLogger::Subject);
    type.Field("Setting", &MessageLogger::Setting);
    type.Method("ZeroSetting", &MessageLogger::ZeroSetting);
    for (const char* name : {"LogStarted", "LogStopped", "LogEntered", "LogLeft", "LogFinished"}) {
        // Copies the pointer, since the loop variable is gone when the method runs; the literal
        // lives as long as the program.
        type.Method(name, [name](MessageLogger&) { LogPrefixed(name); });
    }
    for (const char* name : {"AnswerFirst", "AnswerSecond", "AnswerThird"})
        type.Method(name, [](MessageLogger&) { return Routine(); });
    for (const char* name : {"IgnoreFirst", "IgnoreSecond", "IgnoreThird"}) type.Method(name, [](MessageLogger&) {});
}

void MessageLogger::LogPrefixed(std::string_view text) { Log::Info(Format("Message received: {}", text)); }

// The setting is looked up by name at each call, so `Subject` must be set by then.
void MessageLogger::ZeroSetting() { NumberBinding(*Subject, Setting).Set(0); }

}  // namespace game
