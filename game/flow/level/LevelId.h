#pragma once

namespace game {

/// The game's places, in the order in which they are reached. A name is also the stem of its scene's name and of its
/// keys in the player's saves, so renaming one loses progress.
enum class LevelId {
    None = 0,
    Start = 1,
    Quayside = 2,
    Harbour = 3,
    Boathouse = 4,
    Slipway = 5,
    Ropewalk = 6,
    Fishmarket = 7,
    Crabpots = 8,
    Saltpans = 9,
    Drydock = 10,
    Customs = 11,
    Lighthouse = 12,
    OuterReach = 13,
    Breakwater = 14,
    Shellbank = 15,
    Belfry = 16,
    Mirrorpool = 17,
    Tidemill = 18,
    Gasworks = 19,
    Floodgate = 20,
    Observatory = 21,
    Rookery = 22,
    Skittles = 23,
};

inline constexpr LevelId kFirstLevel = LevelId::Quayside;
inline constexpr LevelId kChapterOneMenu = LevelId::Harbour;
inline constexpr LevelId kChapterOneLastLevel = LevelId::Lighthouse;
inline constexpr LevelId kChapterTwoMenu = LevelId::OuterReach;
inline constexpr LevelId kChapterTwoFirstLevel = LevelId::Breakwater;
inline constexpr LevelId kChapterTwoLastLevel = LevelId::Observatory;

constexpr bool IsMenu(LevelId id) { return id == kChapterOneMenu || id == kChapterTwoMenu; }
/// A level that either menu leads to, and that returns to the one it was entered from.
constexpr bool IsSpecialLevel(LevelId id) { return id == LevelId::Rookery || id == LevelId::Skittles; }

}  // namespace game
