/*
 * Writes integers and strings to the shared key store and reads them back, across restarts of the
 * stage, at the limit of a text's length, and with no store to write to.
 */
#include "native/storage/SharedStorage.h"

#include <gtest/gtest.h>

#include "tests/support/Stage.h"

namespace {

using namespace test;

TEST(SharedStorage, ListsItsKeysAndKeepsTheirTypesApart) {
    Stage stage;
    SharedStorage_SetInt("count", -7);
    SharedStorage_SetString("name", "Quay");
    // Reading after a restart shows that the values were stored, not just held in memory.
    stage.Restart();

    ASSERT_EQ(SharedStorage_GetKeyCount(), 2);
    EXPECT_STREQ(SharedStorage_GetKeyAtIndex(1), "name");
    EXPECT_EQ(SharedStorage_GetKeyAtIndex(2), nullptr);
    EXPECT_EQ(SharedStorage_GetKeyAtIndex(-1), nullptr);
    EXPECT_EQ(SharedStorage_GetInt("count"), -7);
    EXPECT_STREQ(SharedStorage_GetString("name"), "Quay");
    // Asking for the wrong type gives 0 or null; nothing is converted.
    EXPECT_EQ(SharedStorage_GetInt("name"), 0);
    EXPECT_EQ(SharedStorage_GetString("count"), nullptr);

    SharedStorage_RemoveAllKeys();
    stage.Restart();
    EXPECT_FALSE(SharedStorage_HasKey("count"));
}

// A text is cut to 255 bytes, and the euro sign takes three in UTF-8. After 252 letters it just
// fits; after 253 or 254 it would be split, so it is dropped whole.
TEST(SharedStorage, CutsALongTextBetweenCharacters) {
    Stage stage;
    for (const auto& [padding, length] :
         {std::pair(252, 255), std::pair(253, 253), std::pair(254, 254), std::pair(300, 255)}) {
        const std::string text = std::string(padding, 'a') + "€";
        SharedStorage_SetString("long", text.c_str());
        EXPECT_EQ(SharedStorage_GetString("long"), text.substr(0, length));
    }
}

TEST(SharedStorage, IgnoresWritesWithoutAStore) {
    const TemporaryFolder folder;
    // A plain file stands where the store's folder should be, so the store cannot be opened.
    Stage stage({.cloudFolder = folder.Write("a file", "")});
    SharedStorage_SetInt("count", 1);
    SharedStorage_SetString("name", "Quay");
    SharedStorage_Synchronize();
    EXPECT_EQ(SharedStorage_GetKeyCount(), 0);
    EXPECT_EQ(SharedStorage_GetString("name"), nullptr);
    EXPECT_EQ(stage.CountLogged("Failed to synch"), 0);
}

}  // namespace
