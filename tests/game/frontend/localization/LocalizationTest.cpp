/*
 * Checks how text tables are parsed, how the device's language picks texts, fonts and artwork, and
 * that the game's own table is complete. Most tests write a small CSV and load it through a
 * LocalizationLoader in a scene, after which the shared LocalizationTable answers lookups. A new
 * Stage with another language is set up for each case, since the table ignores a second Init.
 */
#include <gtest/gtest.h>

#include "engine/graphics/assets/Font.h"
#include "engine/scene/content/Resources.h"
#include "game/frontend/localization/CsvTable.h"
#include "game/frontend/localization/LanguageVariants.h"
#include "game/frontend/localization/LocalizationTable.h"
#include "tests/support/Stage.h"

namespace game {
namespace {

using namespace engine;
using test::Stage;

LocalizationTable& Table() { return LocalizationTable::get_Instance(); }

// `fontSets` is pasted into the scene's YAML, so it has to be a list in flow style.
void LoadTable(Stage& stage, std::string_view csv, const std::string& fontSets = "[]") {
    stage.Write("text/Test.csv", csv);
    stage.Load("- {name: Texts, components: {LocalizationLoader: {TableText: text/Test, FontSets: " + fontSets + "}}}");
    stage.Step();
}

TEST(CsvTable, ParsesQuotesAndLineEnds) {
    using Rows = std::vector<CsvTable::Row>;
    // Quotes protect commas and line breaks, and a doubled quote stands for one. An empty line is
    // a row with one empty cell, and a quote inside an unquoted cell is kept. A carriage return
    // stays in an unquoted cell, but ends the row after a closing quote. The last row needs no
    // line end.
    const std::pair<const char*, Rows> cases[] = {
        {"a,\"b,c\n\r\",d\n", {{"a", "b,c\n\r", "d"}}},
        {"\"x\"\"y\",\"x\"\"\",\"\"\n", {{"x\"y", "x\"", ""}}},
        {"a,\n\nb\"c\n", {{"a", ""}, {""}, {"b\"c"}}},
        {"a,b\r\nc,\"d\"\r\n\"e\"\rf\n", {{"a", "b\r"}, {"c", "d"}, {"e"}, {"f"}}},
        {"\"a\"", {{"a"}}},
        // Malformed.
        {"\"a\"b,c\nd\n", {{"ab", "c"}, {"d"}}},
        {"a\n\"b,c\n", {{"a"}, {"b,c\n"}}},
    };
    Stage stage;
    for (const auto& [text, expected] : cases) {
        Rows rows;
        CsvTable::ParseRows(rows, text);
        EXPECT_EQ(rows, expected) << text;
    }
    // One message for each malformed text: letters after a closing quote, which are joined to the
    // cell, and a quote that never closes, which takes in everything up to the end.
    EXPECT_EQ(stage.CountLogged("of a text table"), 2);
}

TEST(Localization, TheDevicesLanguageLiesOverTheBaseColumn) {
    constexpr const char* kTable =
        "key,note,English, French ,Russian,French\nyes,,Yes,Oui,Да,Si\nno,,No,Non,,\nok,,OK,,,";
    // Columns of the language are laid over English from left to right, and empty cells cover
    // nothing. For fr_CA, yes goes from Yes to Oui to Si, no stops at Non, and ok stays OK. The
    // header's spaces are ignored, the region is dropped, and the code's case matters, so FR falls
    // back to English.
    const std::pair<const char*, const char*> cases[] = {
        {"en", "Yes No OK"}, {"fr_CA", "Si Non OK"}, {"ru", "Да No OK"}, {"de", "Yes No OK"}, {"FR", "Yes No OK"}};
    for (const auto& [code, texts] : cases) {
        Stage stage({.language = code});
        LoadTable(stage, kTable);
        Table().Init(Resources::Load<TextAsset>("text/Test"), Language::Russian, {});  // too late to change anything

        EXPECT_EQ(Format("{} {} {}", Table().Lookup("<yes>"), Table().Lookup("<no>"), Table().Lookup("<ok>")), texts);
        // An unknown key comes back unchanged, brackets included.
        EXPECT_EQ(Table().Lookup("<maybe>"), "<maybe>");
    }
}

TEST(Localization, AMalformedTableIsReportedAndTheRestIsUsed) {
    {
        Stage stage({.language = "fr"});
        // The row short has no French cell and falls back to English. Three rows have fewer than
        // the header's four cells, one of them blank, but two messages are expected.
        LoadTable(stage, "key,note,English,French\nshort,,Short\n\nbare\nwhole,,Whole,Entier\n");
        EXPECT_EQ(Table().Lookup("<short>") + Table().Lookup("<whole>"), "ShortEntier");
        EXPECT_EQ(stage.CountLogged("of text/Test has"), 2);
    }
    Stage stage;
    LoadTable(stage, "");
    EXPECT_EQ(stage.CountLogged("holds no text"), 1);
}

TEST(Localization, FontsAreReplacedSlotForSlot) {
    for (const bool hasOwnSet : {true, false}) {
        Stage stage({.language = hasOwnSet ? "ru" : "de"});
        LoadTable(stage, "key,note,English\nyes,,Yes", R"([
            {Language: English, PrimaryFont: fonts/Default, SecondaryFont: fonts/Title, SizeScale: 1},
            {Language: Russian, PrimaryFont: fonts/Default, SecondaryFont: fonts/Bold, SizeScale: 0.5}])");
        // Title is the secondary font of the English set, so Russian swaps it for its own
        // secondary, Bold. Bold is in no slot of the English set and is returned as it is. German
        // has no set and uses the English one, with scale 1.
        EXPECT_EQ(Table().GetFont(Resources::Load<Font>("fonts/Title"))->GetName(), hasOwnSet ? "Bold" : "Title");
        EXPECT_EQ(Table().GetFont(Resources::Load<Font>("fonts/Bold"))->GetName(), "Bold");
        EXPECT_EQ(Table().get_FontSet().SizeScale, hasOwnSet ? 0.5f : 1);
    }
}

TEST(Localization, TheGamesTableIsWholeInItsLanguages) {
    Stage stage;
    CsvTable table;
    table.Load(*Resources::Load<TextAsset>("text/Localization"));
    for (int row = 0; row < table.get_RowCount(); ++row) {
        // A short row ends the test here, before its cells are read. Row 0 is checked too, so the
        // header is known to reach every column read below.
        ASSERT_EQ(table.GetFieldCount(row), table.get_MaxFieldCount()) << table.GetCell(row, 0);
        EXPECT_NE(table.GetCell(row, 2), "") << table.GetCell(row, 0);
    }
    for (int column = 2; column < table.get_MaxFieldCount(); ++column) {
        EXPECT_TRUE(ParseEnum<Language>(table.GetCell(0, column))) << table.GetCell(0, column);
    }
}

TEST(Localization, OnlyTheArtOfTheLanguageShowsAndItWaitsToPlay) {
    // A script and region in the code still lead to the matching art, and a language without art
    // of its own gets Default.
    for (const auto& [code, variant] : {std::pair("zh-Hant_TW", "ChineseTraditional"), std::pair("ja", "Default")}) {
        Stage stage({.language = code});
        stage.Write("clips/Rise.yaml", "curves: {.: {position.y: {0: 1, 1: 2}}}");
        // The null among the roots has to be tolerated. Banner chooses its child through the
        // animation controller, without a selector.
        stage.Load(R"(
            - name: Sign
              components: {LanguageVariantSelector: {Roots: [., null]}}
              children: [{name: Default}, {name: ChineseTraditional}]
            - name: Banner
              components: {AnimationBlendController: {Roots: [.], StateName: Rise}}
              children:
                - {name: Default, components: {Animation: {Clips: [clips/Rise]}}}
                - {name: ChineseTraditional, components: {Animation: {Clips: [clips/Rise]}}}
        )");
        stage.Wait(0.5f);
        for (const std::string name : {"Default", "ChineseTraditional"}) {
            EXPECT_EQ(stage.Find("Sign/" + name).IsActiveSelf(), name == variant);
            EXPECT_EQ(stage.Find("Banner/" + name).IsActiveSelf(), name == variant);
        }
        // After half a second the height is still 1, the clip's first key, so the pose is applied
        // but time stands still until Play. Two seconds then outlast the one-second clip, which
        // ends at 2.
        EXPECT_EQ(stage.PositionOf(Format("Banner/{}", variant)).y, 1);
        stage.Get<AnimationBlendController>("Banner").Play();
        stage.Wait(2);
        EXPECT_EQ(stage.PositionOf(Format("Banner/{}", variant)).y, 2);
    }
}

}  // namespace
}  // namespace game
