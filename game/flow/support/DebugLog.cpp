/*
 * Passes messages to the engine log in debug builds and drops them otherwise; callers still pay
 * for building the message.
 */
#include "game/flow/support/DebugLog.h"

#include "engine/core/Application.h"

namespace game {

using namespace engine;

void DebugLog::Log(std::string_view message) { LogWithContext(message, {}); }

void DebugLog::LogWithContext(std::string_view message, LogContext context) {
    if (Application::IsDebugBuild()) engine::Log::Info(message, context);
}

}  // namespace game
