/*
 * Checks two stores that synchronize through one folder, as two devices would: what one changes
 * reaches the other, and a failed write loses nothing.
 */
#include "system/desktop/FileStores.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/storage/Files.h"
#include "tests/support/Stage.h"

namespace phone {
namespace {

using namespace engine;
using testing::ElementsAre;

class SharedFolder : public testing::Test {
protected:
    // Declared first, so the engine is running before the stores are made and until they are
    // destroyed.
    test::Stage stage;
    test::TemporaryFolder folder;
    FolderCloudStore here{folder.Path()};
    FolderCloudStore there{folder.Path()};
};

TEST_F(SharedFolder, DevicesSendOnlyWhatTheyHaveChanged) {
    here.Set("kept", 0);
    here.Set("removed", 0);
    here.Synchronize();
    there.Synchronize();

    there.Set("kept", 1);
    there.Set("added", 1);
    there.Synchronize();
    // The value is already 0 here, so this is no change to send and the 1 from `there` survives.
    here.Set("kept", 0);
    here.Remove("removed");
    here.Synchronize();
    there.Synchronize();

    for (const FolderCloudStore* store : {&here, &there}) {
        EXPECT_THAT(store->Keys(), ElementsAre("added", "kept"));
        EXPECT_EQ(store->Get("kept"), StoredValue(1));
    }
}

TEST_F(SharedFolder, ChangesOutliveAFailedWrite) {
    here.Set("lamp", 1);
    // The fault stays set until the reset below, which lets the second attempt succeed.
    Slot<Files::WriteFault>().step = Files::WriteStep::Rename;
    EXPECT_FALSE(here.Synchronize());
    EXPECT_TRUE(stage.TakeError("store.json"));

    Slot<Files::WriteFault>().step.reset();
    EXPECT_TRUE(here.Synchronize());
    there.Synchronize();
    EXPECT_THAT(there.Keys(), ElementsAre("lamp"));
}

}  // namespace
}  // namespace phone
