/*
 * Checks that preferences survive restarts, failed writes and damaged files, using a Stage whose
 * Restart makes the next read come from the file again.
 */
#include <gtest/gtest.h>

#include "engine/core/storage/Files.h"
#include "engine/core/storage/Preferences.h"
#include "tests/support/Stage.h"

namespace test {
namespace {

using namespace engine;

TEST(Preferences, KeepTheirTypesAcrossARestart) {
    Stage stage;
    Preferences::SetInt("count", -3);
    Preferences::SetFloat("whole", 2);
    // Quotes and bytes beyond ASCII have to come through the file unchanged.
    Preferences::SetString("name", "\"Kai\" \xD0\xAF");
    stage.Restart();
    EXPECT_EQ(Preferences::GetInt("count"), -3);
    EXPECT_EQ(Preferences::GetFloat("whole"), 2);
    EXPECT_EQ(Preferences::GetString("name"), "\"Kai\" \xD0\xAF");
    // A number is read back only as the type it was set with: the 2 set as a float is no int, even
    // though it is whole, so the default of 9 is returned.
    EXPECT_EQ(Preferences::GetInt("whole", 9), 9);
    EXPECT_EQ(Preferences::GetFloat("count", 9), 9);
}

TEST(Preferences, AWriteThatFailsAtAnyStepLeavesTheWholeOldOrNewFile) {
    for (const Enumerator& step : Enumerators<Files::WriteStep>()) {
        Stage stage;
        for (const char* key : {"a", "b"}) Preferences::SetInt(key, 1);
        Preferences::Save();
        for (const char* key : {"a", "b"}) Preferences::SetInt(key, 2);
        // The file holds 1 for both keys when the fault is set, so it strikes the write of the 2s
        // that Restart brings about.
        Slot<Files::WriteFault>().step = Files::WriteStep{step.value};
        stage.Restart();

        EXPECT_TRUE(stage.TakeError("preferences.json")) << step.name;
        // SyncFolder fails when the new file is already in place, so 2 is found; a failure at an
        // earlier step leaves 1. Both keys must agree, or the file would be a mixture.
        const int expected = step.name == "SyncFolder" ? 2 : 1;
        EXPECT_EQ(Preferences::GetInt("a"), expected) << step.name;
        EXPECT_EQ(Preferences::GetInt("b"), expected) << step.name;
    }
}

// Covers text cut short, a list at the top, a nested object and a number out of range. The order
// counts: earlier copies stay in the folder, so each new one gets the next number.
TEST(Preferences, DamagedFilesAreSetAsideAndNeverOverwritten) {
    Stage stage;
    const std::pair<const char*, const char*> damaged[] = {{"{\"a\": 1", "preferences.json.damaged"},
                                                           {"[1]", "preferences.json.damaged2"},
                                                           {"{\"a\": {}}", "preferences.json.damaged3"},
                                                           {"{\"a\": 1e99}", "preferences.json.damaged4"}};
    for (const auto& [text, aside] : damaged) {
        stage.Restart();
        // Written after the restart but before the first access, which is what reads the file.
        stage.Data().Write("preferences.json", text);
        EXPECT_FALSE(Preferences::HasKey("a"));
        Preferences::SetInt("b", 1);
        Preferences::Save();
        EXPECT_EQ(stage.Data().Read(aside), text);
    }
    EXPECT_EQ(stage.CountLogged("is damaged"), 4);
}

}  // namespace
}  // namespace test
