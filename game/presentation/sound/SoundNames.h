#pragma once

#include <string_view>

/// Names that several components share with the audio prefab.
namespace game::SoundNames {

// The objects whose `AudioComponent` all music, and all other sound, hangs below.
constexpr std::string_view kMusicGroup = "MusicGroup";
constexpr std::string_view kSoundGroup = "SoundGroup";

/// From 0 to 1: how full the music is.
constexpr std::string_view kMusicParameter = "Swell";

}  // namespace game::SoundNames
