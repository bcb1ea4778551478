/*
 * Names the animation clips that the walker's state handlers look up on its `Animation`. Ladder
 * and corner clips are requested by these exact names, while walking and stairs names pass through
 * `SuffixedClip` first. A name fetched through `ClipState` must exist on the walker, or the
 * handler throws; the standing clips are handed straight to `Play` and skip that check.
 */
#pragma once

#include <string_view>

/// The clips that every kind of walker is asked for. See docs/content/walkers.md for the motion that each must carry.
namespace game::WalkerClips {

inline constexpr std::string_view kStand = "Stand";

// These are followed by the walker's `IdleSuffix`.
inline constexpr std::string_view kWalk = "Walk";
inline constexpr std::string_view kOntoStairsUp = "OntoStairsUp";
inline constexpr std::string_view kAlongStairsUp = "AlongStairsUp";
inline constexpr std::string_view kOffStairsUp = "OffStairsUp";
inline constexpr std::string_view kStandStairsUp = "StandStairsUp";
inline constexpr std::string_view kOntoStairsDown = "OntoStairsDown";
inline constexpr std::string_view kAlongStairsDown = "AlongStairsDown";
inline constexpr std::string_view kOffStairsDown = "OffStairsDown";
inline constexpr std::string_view kStandStairsDown = "StandStairsDown";

// Used without a suffix, so one set of ladder clips serves the walker whatever its `IdleSuffix`
// is.
inline constexpr std::string_view kOntoLadderUp = "OntoLadderUp";
inline constexpr std::string_view kAlongLadderUp = "AlongLadderUp";
inline constexpr std::string_view kOffLadderUp = "OffLadderUp";
inline constexpr std::string_view kStandLadderUp = "StandLadderUp";
inline constexpr std::string_view kOntoLadderDown = "OntoLadderDown";
inline constexpr std::string_view kAlongLadderDown = "AlongLadderDown";
inline constexpr std::string_view kOffLadderDown = "OffLadderDown";
inline constexpr std::string_view kStandLadderDown = "StandLadderDown";

// Also used without a suffix, by `StepAroundCorner`.
inline constexpr std::string_view kTransferUp = "TransferUp";
inline constexpr std::string_view kTransferDown = "TransferDown";

}  // namespace game::WalkerClips
