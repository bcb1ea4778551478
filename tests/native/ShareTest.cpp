/*
 * Drives the share sheet, the Instagram hand-over and saving to the gallery through the bridge
 * functions, and checks both ends: the files that land under the stage's outbox or album, and the
 * answers sent back into the scene. A Receiver on the object named Scene appends the answers to a
 * list, and Heard empties that list after a step, so an expectation covers what came since the
 * previous one. Buttons are tapped on the modal panel, so a test has to bring up a sheet before it
 * taps.
 */
#include <gmock/gmock.h>

#include "engine/core/storage/Files.h"
#include "engine/core/types/TypeRegistry.h"
#include "engine/graphics/assets/Texture.h"
#include "native/share/InstagramActivity.h"
#include "native/share/ShareBridge.h"
#include "system/DeviceInfo.h"
#include "system/ModalPanel.h"
#include "tests/support/Menus.h"

namespace {

using namespace engine;
using phone::ModalPanel;
using test::TapPanelButton;
using testing::ElementsAre;

/// Notes the bridge's answers.
struct Receiver : Behaviour {
    static void Describe(TypeBuilder<Receiver>& type) {
        type.Base<Behaviour>();
        // Answers are addressed by these strings, not by the C++ names, so a changed string would
        // leave that answer unheard.
        type.Method("ShareOptionsDidLoad", &Receiver::Loaded);
        type.Method("OnShareSuccess", &Receiver::Succeeded);
        type.Method("OnShareSuccessAndExitPreview", &Receiver::Done);
        type.Method("OnShareFailed", &Receiver::Failed);
    }
    // No space goes before the text, here and in Failed, so a bare "loaded" or "failed" in a test
    // also proves that the text was empty.
    void Loaded(const std::string& text) { heard.push_back("loaded" + text); }
    void Succeeded(const std::string& text) { heard.push_back("succeeded " + text); }
    void Done(const std::string& text) { heard.push_back("done " + text); }
    void Failed(const std::string& text) { heard.push_back("failed" + text); }

    std::vector<std::string> heard;
};

class Share : public testing::Test {
protected:
    // Steps first, so that an answer which needs a frame to arrive is included, then leaves the
    // list empty for the next check.
    std::vector<std::string> Heard() {
        stage.Step();
        return std::exchange(stage.Get<Receiver>("Scene").heard, {});
    }
    std::vector<std::string> Labels() const {
        std::vector<std::string> labels;
        for (const auto& button : ModalPanel::Get().Current()->buttons) labels.push_back(button.label);
        return labels;
    }
    std::string Outbox(const std::string& file) const { return stage.Data().Read("outbox/" + file); }
    void Show() { _ShowShareOptions(photo.c_str(), "Look", "https://a.example/", "A photo"); }

    // Must stay above photo, whose initialiser writes through this stage: members are built in the
    // order of their declaration.
    test::Stage stage{"- {name: Scene, components: {Receiver: {}}}",
                      {.registerTypes = [](TypeRegistry& types) { types.Add<Receiver>(); }}};
    const std::string photo = stage.Data().Write("Photo.png", Image(4, 2, Color::Red()).EncodeToPng());
};

TEST_F(Share, MailGetsEverythingOnOldAndNewSystems) {
    int number = 0;
    for (const char* version : {"6.1", "7.1", "9.3"}) {
        phone::DeviceInfo::Get().SystemVersion = version;
        Show();
        EXPECT_TRUE(_IsShareSheetVisible());
        EXPECT_THAT(Labels(), ElementsAre("Mail", "Message", "Timeline", "Microblog", "Cancel"));
        TapPanelButton(stage, "Mail");

        EXPECT_THAT(Heard(), ElementsAre("loaded", "done Email")) << version;
        EXPECT_FALSE(_IsShareSheetVisible());
        // One stage serves the whole loop and its outbox is kept, so the folders count up:
        // Mail-0001 for 6.1, Mail-0002 for 7.1, Mail-0003 for 9.3.
        const std::string folder = Format("Mail-{:04}/", ++number);
        // Column 3 of row 1 is the last pixel of the 4 by 2 photo.
        EXPECT_EQ(Image::Decode(Outbox(folder + "photo.png")).At(3, 1), Color::Red());
        EXPECT_EQ(Outbox(folder + "message.txt"), "Look");
        EXPECT_EQ(Outbox(folder + "link.txt"), "https://a.example/");
        EXPECT_EQ(Outbox(folder + "subject.txt"), "A photo");
    }
}

TEST_F(Share, ItemsAndShortNamesFollowTheActivity) {
    Show();
    TapPanelButton(stage, "Timeline");
    EXPECT_THAT(Heard(), ElementsAre("loaded", "done Facebook"));
    EXPECT_NE(Outbox("Timeline-0001/photo.png"), "");
    // Show did pass "Look", but the timeline is handed the picture without the message.
    EXPECT_EQ(Outbox("Timeline-0001/message.txt"), "");

    _ShowShareOptions(photo.c_str(), nullptr, "https://a.example/", nullptr);
    TapPanelButton(stage, "Message");
    EXPECT_THAT(Heard(), ElementsAre("loaded", "done UIActivityTypeMessage"));
    // An empty file would read as "" too, so the disk is asked: a null message must write no file.
    EXPECT_FALSE(Files::Exists(stage.Data().Path() + "/outbox/Message-0001/message.txt"));
    EXPECT_EQ(Outbox("Message-0001/link.txt"), "https://a.example/");
}

TEST_F(Share, FailsWhenCancelledOrWithoutAnImageOrAnOutbox) {
    Show();
    TapPanelButton(stage, "Cancel");
    EXPECT_THAT(Heard(), ElementsAre("loaded", "failed"));

    // Neither a file that is no picture nor a null path gets as far as a sheet, hence two failures
    // with no "loaded" between them.
    _ShowShareOptions(stage.Data().Write("Text.png", "no picture").c_str(), "", "", "");
    _ShowShareOptions(nullptr, nullptr, nullptr, nullptr);
    EXPECT_THAT(Heard(), ElementsAre("failed", "failed"));
    EXPECT_EQ(ModalPanel::Get().Current(), nullptr);

    // With a plain file of that name the outbox folder cannot be made. The sheet still opens, and
    // the failure comes once Mail is tapped.
    stage.Data().Write("outbox", "a file is in the way");
    Show();
    TapPanelButton(stage, "Mail");
    EXPECT_THAT(Heard(), ElementsAre("loaded", "failed"));
    EXPECT_TRUE(stage.TakeError("outbox"));
}

TEST_F(Share, TheExtraActivityHandsOverAJpegWithItsCaption) {
    using native::InstagramActivity;
    // Has to be set before Show: without it the sheet offers just the targets listed in the first
    // test.
    phone::DeviceInfo::Get().InstalledUrlSchemes.emplace_back(InstagramActivity::kUrlScheme);
    Show();
    // The tiny photo is merely remarked on; the sharing below still succeeds.
    EXPECT_EQ(stage.CountLogged("image too small"), 1);
    TapPanelButton(stage, InstagramActivity::kTitle);
    TapPanelButton(stage, "Open");

    EXPECT_THAT(Heard(), ElementsAre("loaded", "succeeded Instagram"));
    // These two bytes open a JPEG, so the PNG was encoded anew on the way.
    EXPECT_THAT(Outbox("Document-0001/instagram.igo"), testing::StartsWith("\xFF\xD8"));
    EXPECT_EQ(Outbox("Document-0001/InstagramCaption.txt"), "Look https://a.example/");
    // This path answers "succeeded", not "done", and leaves the sheet up, which lets the test tap
    // the same title again.
    EXPECT_TRUE(_IsShareSheetVisible());

    // Makes file writing fail for the one tap below. The reset keeps the fault from reaching later
    // writes.
    Slot<Files::WriteFault>().step = Files::WriteStep::Write;
    TapPanelButton(stage, InstagramActivity::kTitle);
    Slot<Files::WriteFault>().step.reset();
    EXPECT_THAT(Heard(), ElementsAre());
    EXPECT_EQ(stage.CountLogged("image save failed"), 1);
    EXPECT_TRUE(stage.TakeError("temporary file"));
}

TEST_F(Share, SavingFillsTheAlbumAndSaysHowItWent) {
    _SaveToGallery(photo.c_str(), "Saved", "Lost", "Fine");
    EXPECT_THAT(Heard(), ElementsAre("done UIActivityTypeSaveToCameraRoll"));
    EXPECT_EQ(Image::Decode(stage.Data().Read("album/Photo-0001.png")).width, 4);
    EXPECT_EQ(ModalPanel::Get().Current()->title, "Saved");
    // Closes the first panel, so that the one examined below belongs to the failed save.
    TapPanelButton(stage, "Fine");

    phone::DeviceInfo::Get().SystemVersion = "7.0";
    _SaveToGallery("nowhere.png", "Saved", "Lost", "Fine");
    EXPECT_THAT(Heard(), ElementsAre("failed"));
    // Here the text for a failure is the message under an empty title, whereas the success above
    // had its text as the title.
    EXPECT_EQ(ModalPanel::Get().Current()->title, "");
    EXPECT_EQ(ModalPanel::Get().Current()->message, "Lost");
}

}  // namespace
