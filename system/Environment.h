#pragma once

#include <string>

namespace phone {

/// What a report says about the machine that made it.
struct Environment {
    static Environment Read();

    std::string runtimeVersion;
    std::string systemDescription;
    std::string systemName;
    std::string currentFolder;
    std::string hostName;
    std::string userName;
};

/// The wall clock, which the game's logic never reads.
struct LocalTime {
    static LocalTime Now();

    std::string date;  ///< 2030-12-31
    std::string time;  ///< 23:59:59
};

}  // namespace phone
