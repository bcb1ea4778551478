#pragma once

#include <string_view>

#include "engine/core/Log.h"

namespace game {

/// Log lines that only debug runs write.
class DebugLog {
public:
    static void Log(std::string_view message);
    static void LogWithContext(std::string_view message, engine::LogContext context);
};

/// States an expectation for the reader. It is not enforced in any build, but its condition is evaluated.
class DebugAssert {
public:
    static void IsTrue(bool /*condition*/) {}
    static void IsTrueWithContext(bool /*condition*/, engine::LogContext /*context*/) {}
};

}  // namespace game
