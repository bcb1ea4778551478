#pragma once

#include <string_view>

/// Names that several components share with the audio prefab.
namespace game::SoundNames {

// The objects whose `AudioComponent` all music, and all other sound, hangs below.
constexpr std::string_view kMusicGroup = "Music";
constexpr std::string_view kSoundGroup = "Sounds";

/// From 0 to 1: how full the music is.
constexpr std::string_view MusicParameter = "Swell";

}  // namespace game::SoundNames
