#pragma once

#include <array>
#include <map>
#include <string_view>

#include "engine/core/Object.h"
#include "game/flow/level/LevelId.h"

namespace game {

/// A working title for each level that has one. Players see the localized titles instead.
class LevelTextTable {
public:
    /// Only `get_Instance` should make one.
    LevelTextTable();
    static LevelTextTable& get_Instance();
    static void LogPair(std::string_view name, std::string_view text);
    static void LogFlag(engine::Ref<engine::Object> object, bool flag);

    std::array<std::string_view, 19> Texts;
    std::map<LevelId, int> IndexByLevel;

    /// 0 for a level that has no text.
    int GetIndex(LevelId id) const;
};

}  // namespace game
