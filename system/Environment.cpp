/*
 * Takes snapshots of the machine and of the local time as plain strings, and lets no failed system
 * call escape as an exception.
 */
#include "system/Environment.h"

#include <sys/utsname.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>

#include "engine/core/text/Format.h"

namespace phone {

Environment Environment::Read() {
    // Zeroed first, so that the names are empty strings if `uname` fails.
    utsname system{};
    uname(&system);
    // With an error code the folder comes back empty instead of throwing.
    std::error_code ignored;
    const char* user = std::getenv("USER");
    return {
        .runtimeVersion = __VERSION__,
        .systemDescription = engine::Format("{} {}", system.sysname, system.release),
        .systemName = system.sysname,
        .currentFolder = std::filesystem::current_path(ignored),
        .hostName = system.nodename,
        .userName = user ? user : "",
    };
}

LocalTime LocalTime::Now() {
    const std::time_t seconds = std::time(nullptr);
    std::tm local{};
    localtime_r(&seconds, &local);
    const auto spell = [&](const char* pattern) {
        char text[32];
        // `strftime` returns the length it wrote, 10 for the date and 8 for the time.
        return std::string(text, std::strftime(text, sizeof text, pattern, &local));
    };
    return {spell("%F"), spell("%T")};
}

}  // namespace phone
