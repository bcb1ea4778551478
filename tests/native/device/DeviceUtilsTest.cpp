/*
 * Sets the fake device's version, locale and reachability and checks what the device functions
 * make of them, then shows native alerts and checks who hears which answer. The first two tests
 * walk tables of inputs and expected results on one stage. The alert tests share a fixture with
 * two listening objects, First and Second, and press buttons by label on the modal panel.
 */
#include "native/device/DeviceUtils.h"

#include <gtest/gtest.h>

#include "engine/core/types/TypeRegistry.h"
#include "engine/input/Input.h"
#include "system/DeviceInfo.h"
#include "system/ModalPanel.h"
#include "tests/support/Stage.h"

namespace {

using namespace engine;
using phone::DeviceInfo;
using phone::ModalPanel;
using test::Stage;

// Before version 9 the first preferred language is returned as it stands. From 9 on the locale is
// cut at its last underscore, so sr_Latn_RS gives sr_Latn; one without an underscore stays whole
// and an empty one gives null. The 10.0 row catches a comparison of versions as text, where "10.0"
// sorts before "9".
TEST(DeviceUtils, TheLanguageComesFromTheLocaleSinceVersionNine) {
    const struct {
        const char* version;
        const char* locale;
        const char* code;
    } cases[] = {{"8.4.1", "fr_CA", "pt-PT"},      {"9", "fr_CA", "fr"}, {"10.0", "zh-Hans_CN", "zh-Hans"},
                 {"9.3", "sr_Latn_RS", "sr_Latn"}, {"9.3", "de", "de"},  {"9.3", "", nullptr}};
    Stage stage;
    DeviceInfo& device = DeviceInfo::Get();
    device.PreferredLanguages = {"pt-PT", "en"};
    for (const auto& each : cases) {
        device.SystemVersion = each.version;
        device.LocaleIdentifier = each.locale;
        EXPECT_STREQ(_GetPreferredLanguage(), each.code) << each.version;
    }
}

// As the rows show, 0x2 is required. Adding 0x4 spoils it (0x6), unless 0x8 or 0x20 is set as well
// (0xE, 0x26) and 0x10 is not (0x36). With 0x40000 the answer is yes in spite of 0x4 and 0x10, but
// not without 0x2.
TEST(DeviceUtils, TheInternetIsReachableUnlessThePlayerMustConnect) {
    const std::pair<std::optional<std::uint32_t>, bool> cases[] = {
        {std::nullopt, false}, {0x40000, false}, {0x2, true},   {0x6, false},
        {0x26, true},          {0xE, true},      {0x36, false}, {0x40016, true},
    };
    Stage stage;
    for (const auto& [flags, reachable] : cases) {
        DeviceInfo::Get().Reachability = flags;
        EXPECT_EQ(_IsInternetReachable(), reachable) << flags.value_or(0);
    }
}

struct Listener : Behaviour {
    static void Describe(TypeBuilder<Listener>& type) {
        type.Base<Behaviour>();
        type.Method("Hear", &Listener::Hear);
    }
    void Hear(const std::string& answer) { answers += answer + ' '; }
    // Stays true once a touch was seen, so a test can look after the touch has ended.
    void Update() override { sawTouch |= !Input::Touches().empty(); }

    std::string answers;
    bool sawTouch = false;
};

class Alerts : public testing::Test {
protected:
    // The first step lets a newly shown panel come up; the two after the tap give the answer, and
    // the next alert in line, time to arrive. A label that is not on the panel throws at value().
    void Press(const char* label) {
        stage.Step();
        stage.Tap(ModalPanel::Get().FindButton(label).value());
        stage.Step(2);
    }
    Listener& Of(const char* name) { return stage.Get<Listener>(name); }

    Stage stage{"[{name: First, components: {Listener: {}}}, {name: Second, components: {Listener: {}}}]",
                {.registerTypes = [](TypeRegistry& types) { types.Add<Listener>(); }}};
};

// A null name keeps the one set before: the later alerts inherit "Hear", while the first has no
// object to answer to. The newest alert is on top, so the buttons are pressed in reverse. "Reset"
// must still reach First although Second was named since.
TEST_F(Alerts, EachAnswersToTheNamesInForceWhenItWasShown) {
    _ShowNativeAlert("Unheard", nullptr, "Fine", nullptr, nullptr, "Hear");
    _ShowNativeAlert("Reset?", "All lamps go out.", "Reset", "Keep", "First", nullptr);
    _ShowNativeAlert("Leave?", nullptr, "Leave", "Stay", "Second", nullptr);
    for (const char* label : {"Stay", "Reset", "Fine"}) Press(label);
    EXPECT_EQ(Of("First").answers, "yes ");
    EXPECT_EQ(Of("Second").answers, "no ");
    // Reset and Fine both log a yes, even though nobody hears the second.
    EXPECT_EQ(stage.CountLogged("press yes"), 2);
}

// Without a second label the confirm button sits at index 0, which must still count as yes.
TEST_F(Alerts, ALoneConfirmButtonSaysYesOnOldSystemsToo) {
    DeviceInfo::Get().SystemVersion = "7.1";
    _ShowNativeAlert("Saved", nullptr, "Good", nullptr, "First", "Hear");
    Press("Good");
    EXPECT_EQ(Of("First").answers, "yes ");
    EXPECT_EQ(stage.CountLogged("clickedButtonAtIndex 0"), 1);
}

TEST_F(Alerts, SwallowTouchesUntilAButtonIsPressed) {
    _ShowNativeAlert("Leave?", nullptr, "Leave", "Stay", "First", "Hear");
    stage.Step();
    stage.Tap({10, 10});
    // A finger that goes down on one button and lifts on another presses neither, so the alert
    // must still be there.
    stage.Drag(*ModalPanel::Get().FindButton("Leave"), *ModalPanel::Get().FindButton("Stay"));
    ASSERT_NE(ModalPanel::Get().Current(), nullptr);

    Press("Stay");
    EXPECT_FALSE(Of("First").sawTouch);
    // The same tap as before the answer now reaches the scene, which shows that the alert was what
    // held it back.
    stage.Tap({10, 10});
    EXPECT_TRUE(Of("First").sawTouch);
}

}  // namespace
