#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace phone {

enum class Idiom { Phone = 0, Tablet = 1 };
enum class PlaybackState { Stopped = 0, Playing = 1, Paused = 2 };

/// How the system describes the route to an address.
namespace ReachabilityFlags {
constexpr std::uint32_t kReachable = 0x2;
constexpr std::uint32_t kConnectionRequired = 0x4;
constexpr std::uint32_t kConnectionOnTraffic = 0x8;
constexpr std::uint32_t kInterventionRequired = 0x10;
constexpr std::uint32_t kConnectionOnDemand = 0x20;
constexpr std::uint32_t kIsWWAN = 0x40000;
}  // namespace ReachabilityFlags

/// What the phone says of itself. It starts from the project's settings, the screen and the language of this run;
/// tests may set any of it.
struct DeviceInfo {
    DeviceInfo();
    static DeviceInfo& Get();

    /// Compares dotted versions number by number, so "10.0" is newer than "9.0".
    bool IsSystemAtLeast(std::string_view version) const;
    /// Every address has the same one here.
    std::optional<std::uint32_t> RouteTo(std::uint32_t /*ipv4Address*/) const { return Reachability; }

    std::string SystemVersion = "9.3";
    Idiom UserInterfaceIdiom = Idiom::Tablet;
    std::string BundleIdentifier;
    std::optional<std::string> BundleVersion;
    std::vector<std::string> PreferredLanguages;
    std::string LocaleIdentifier;  ///< such as "fr_CA" or "zh-Hans_CN"

    std::optional<std::uint32_t> Reachability = ReachabilityFlags::kReachable;  ///< nothing: it cannot be read
    std::optional<int> OtherAudio = 0;  ///< not 0 while another application plays; nothing: it cannot be read
    PlaybackState MusicPlayer = PlaybackState::Stopped;
    std::vector<std::string> InstalledUrlSchemes;  ///< of the other applications
    bool IsSignedInToGames = false;
};

}  // namespace phone
