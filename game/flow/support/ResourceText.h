#pragma once

#include <string>
#include <string_view>

namespace game {

/// The two texts that identify a build, each read once.
class ResourceText {
public:
    static constexpr std::string_view kFallback = "0.0";  ///< for a missing or empty text

    /// A dotted version.
    static const std::string& get_BuildTag();
    static const std::string& get_SecondaryText();
};

}  // namespace game
