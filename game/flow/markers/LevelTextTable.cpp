/*
 * Keeps working titles for levels in an array, with a map from level id to array position. The
 * constructor fills both from kTitles, and GetIndex answers from the map. The two log functions
 * use none of this data.
 */
#include "game/flow/markers/LevelTextTable.h"

#include "engine/core/Log.h"
#include "engine/core/Slot.h"

namespace game {

using namespace engine;

namespace {

// Row order fixes the indices: Quayside gets 0 and Skittles, the last of 19 rows, gets 18. Texts
// has exactly 19 places, so adding a row means enlarging it as well.
constexpr std::pair<LevelId, std::string_view> kTitles[] = {
    {LevelId::Quayside, "First lamp"},        {LevelId::Boathouse, "Under cover"},
    {LevelId::Slipway, "Down to the water"},  {LevelId::Ropewalk, "Long lines"},
    {LevelId::Fishmarket, "After hours"},     {LevelId::Crabpots, "Sideways"},
    {LevelId::Saltpans, "White fields"},      {LevelId::Drydock, "High and dry"},
    {LevelId::Customs, "Nothing to declare"}, {LevelId::Lighthouse, "The great lamp"},
    {LevelId::Breakwater, "Open sea"},        {LevelId::Shellbank, "Slow company"},
    {LevelId::Belfry, "Eight bells"},         {LevelId::Mirrorpool, "Still water"},
    {LevelId::Tidemill, "Ebb and flow"},      {LevelId::Gasworks, "Pressure"},
    {LevelId::Floodgate, "Held back"},        {LevelId::Observatory, "Other lights"},
    {LevelId::Skittles, "Nine pins"},
};

}  // namespace

LevelTextTable::LevelTextTable() {
    for (const auto& [level, title] : kTitles) {
        // The map's size before the insertion is the next free index. This relies on each level
        // being listed once: a repeat would not grow the map, and the row after it would overwrite
        // the repeat's text.
        const int index = Count(IndexByLevel);
        At(Texts, index) = title;
        IndexByLevel[level] = index;
    }
}

LevelTextTable& LevelTextTable::get_Instance() { return Slot<LevelTextTable>(); }

int LevelTextTable::GetIndex(LevelId id) const {
    const auto found = IndexByLevel.find(id);
    // Index 0 is also Quayside's, so the result alone does not tell a caller whether the level was
    // listed.
    return found == IndexByLevel.end() ? 0 : found->second;
}

void LevelTextTable::LogPair(std::string_view name, std::string_view text) {
    Log::Info(Format("Level text {}: {}", name, text));
}

void LevelTextTable::LogFlag(Ref<Object> object, bool flag) { Log::Info(Format("Level text {}: {}", object, flag)); }

}  // namespace game
