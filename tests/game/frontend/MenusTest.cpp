/*
 * Walks through the two menus, Harbour and Outer Reach, and checks what they show, unlock and
 * remember as levels are completed. The Menus fixture sets the progress in the registry with
 * StartIn(), then a test either completes the level, which makes the menu reveal something, or
 * leaves it, which does not. Complete() returns before the reveal, so the state before it can be
 * compared with the one after WaitForMenu(). The last three tests need no menu and build small
 * scenes of their own for a notice, a load button and an idle hint.
 */
#include "game/presentation/sound/LevelAudioController.h"
#include "tests/support/Menus.h"

#include <gtest/gtest.h>

#include "game/flow/checkpoints/CheckpointStore.h"
#include "game/flow/level/LevelController.h"
#include "game/flow/level/LevelRegistry.h"
#include "game/flow/storage/StorageFacade.h"
#include "game/flow/triggers/SwitchVariants.h"
#include "game/frontend/layout/LayoutElement.h"
#include "game/frontend/menus/HubLevelEntry.h"
#include "game/frontend/menus/HubMenuController.h"
#include "game/frontend/menus/IdleHint.h"
#include "game/frontend/menus/LevelSelectEntry.h"
#include "game/frontend/menus/MenuLinks.h"
#include "game/frontend/menus/NewContentNotice.h"
#include "game/frontend/menus/SecondChapterPanel.h"
#include "game/frontend/widgets/LocalizedTextLabel.h"
#include "game/mechanisms/movers/Switchable.h"
#include "game/mechanisms/rotation/Rotator.h"
#include "tests/support/Near.h"

namespace {

using namespace engine;
using namespace game;
using namespace test;
using enum LevelId;

/// The real menus between tiny stand-ins for the levels.
class Menus : public testing::Test {
protected:
    Menus() {
        for (const auto& [id, record] : Registry().get_Records()) {
            // Scenes without the suffix are left as they are, so the menus are the real ones while
            // the levels shrink to a rig, a player and a tile.
            if (!record.SceneName.ends_with(LevelRegistry::kSceneSuffix)) continue;
            stage.Write("scenes/" + record.SceneName + ".yaml",
                        "objects: [{name: Rig, prefab: LevelRig}, {prefab: Player}, {prefab: Tile}]");
        }
    }

    static LevelRegistry& Registry() { return LevelRegistry::get_Instance(); }

    /// Starts in `level`, with every level before it completed and seen.
    void StartIn(LevelId level) {
        stage.Open(LevelRegistry::GetSceneName(Quayside));
        for (auto& [id, record] : Registry().get_Records()) {
            // Relies on the order of LevelId: a lower id counts as an earlier level. The level
            // itself is marked as seen only in the first chapter, so a second-chapter level such
            // as Breakwater can still be revealed by its menu.
            if (id < level) record.Completed = 1;
            if (id < level || (id == level && !record.IsSecondChapter)) record.Revealed = 1;
        }
        Registry().LoadLevel(level);
        stage.Step();
        WaitForScene(stage, level);
    }
    /// Answers as soon as the menu has started.
    void Complete(LevelId menu) {
        // Raises the event of a finished level without playing it. The reveal has not run when
        // this returns; a test that needs its result waits for the menu as well.
        LevelController::Hub(LevelEventKind::LevelCompleted).Raise();
        WaitForScene(stage, menu);
    }

    // The berths are 36 degrees apart: Boathouse is at 36, and Lighthouse at 324, nine steps from
    // Quayside at 0.
    float WheelAngle() const { return stage.Get<Rotator>("Wheel").get_Angle(); }
    bool Shows(std::string_view path) const { return stage.Find(path).IsActiveInHierarchy(); }
    // The objects in the menu bear the names of the enum values, so Boathouse is looked up as
    // Boathouse/Berth/Landmark/Lit. An inactive parent also counts as dark.
    bool IsLit(LevelId id) const { return Shows(EnumName(id) + "/Berth/Landmark/Lit"); }
    float AlphaOf(std::string_view path) const { return stage.Get<LayoutElement>(path).Alpha; }
    const std::string& KeyOf(std::string_view label) const { return stage.Get<LocalizedTextLabel>(label).Key; }
    // Looked up on each call, because entering a level and coming back replaces the menu's scene
    // and its components.
    HubLevelEntry& Berth(LevelId id) const { return stage.Get<HubLevelEntry>(EnumName(id)); }
    LevelSelectEntry& Islet(LevelId id) const { return stage.Get<LevelSelectEntry>(EnumName(id)); }
    void TapAbove(std::string_view path) { stage.Tap(stage.ScreenPoint(stage.PositionOf(path) + Vector3::Up())); }

    Stage stage;
};

TEST_F(Menus, TheFirstLevelLeadsToTheHarbourWhichRevealsTheNext) {
    stage.Open("Start");
    WaitForScene(stage, Quayside);
    Complete(Harbour);
    // The menu has just started: the wheel is still at the completed level, and the next house is
    // dark until the reveal.
    EXPECT_FALSE(IsLit(Boathouse));
    EXPECT_EQ(WheelAngle(), 0);

    WaitForMenu(stage);
    stage.Wait(2);
    EXPECT_TRUE(IsLit(Boathouse));
    EXPECT_TRUE(Registry().IsRevealed(Boathouse));
    EXPECT_EQ(WheelAngle(), 36);
    EXPECT_EQ(KeyOf("TitleText"), "<level.boathouse.title>");
    EXPECT_EQ(AlphaOf("TitleCard"), 1);  // in full, once the reveal has lit the house
    EXPECT_EQ(Berth(Quayside).CompletedMark->Weight, 1);
    EXPECT_EQ(Berth(Boathouse).CompletedMark->Weight, 0);
    EXPECT_EQ(Berth(Slipway).get_State(), HubEntryState::NextToUnlock);
    EXPECT_EQ(Berth(Ropewalk).get_State(), HubEntryState::Locked);
    // With the level completed, no saved level is left to go back to.
    EXPECT_EQ(CheckpointStore::ReadSavedLevel(), None);

    EnterFromMenu(stage, Boathouse);
    LeaveLevel(stage);
    stage.Wait(4);
    // Boathouse was left, not completed, so four seconds later the wheel has not turned on and
    // Slipway is neither lit nor marked as seen.
    EXPECT_EQ(WheelAngle(), 36);
    EXPECT_FALSE(IsLit(Slipway));
    EXPECT_FALSE(Registry().IsRevealed(Slipway));
    EnterFromMenu(stage, Quayside);
}

TEST_F(Menus, LockedLevelsAndTheCrossingsCannotBeEnteredEarly) {
    StartIn(Boathouse);
    LeaveLevel(stage);
    TurnWheelTo(stage, Lighthouse);
    EXPECT_EQ(WheelAngle(), 324);
    EXPECT_EQ(KeyOf("TitleText"), "<level.lighthouse.title>");
    TapAbove("Lighthouse/Berth");
    stage.Tap(UIPointOf(stage, "FerryButton"));
    stage.Wait(3);
    // Neither the tap on the locked house nor the one on the ferry may have loaded a scene. The
    // test ends here otherwise, as the lines below need the harbour's controller.
    ASSERT_EQ(LevelRegistry::GetLoadedLevelId(), Harbour);

    // With all levels shown the same house can be entered, so it was the lock that held the
    // earlier tap back.
    stage.Get<HubMenuController>("Hub").EnableShowAll();
    EnterFromMenu(stage, Lighthouse);
}

TEST_F(Menus, AHouseThatCannotBeEnteredYetIsNamedFaintly) {
    StartIn(Boathouse);
    LeaveLevel(stage);
    const auto settledAlpha = [&] {
        // Lets the card's fade finish, so that the value is the one it stays at.
        stage.Wait(0.5f);
        return AlphaOf("TitleCard");
    };
    EXPECT_EQ(settledAlpha(), 1);
    for (const auto& [dark, title] :
         {std::pair{Slipway, "<level.slipway.title>"}, {Lighthouse, "<level.lighthouse.title>"}}) {
        TurnWheelTo(stage, dark);
        EXPECT_EQ(KeyOf("TitleText"), title);
        // Above zero, since the house is still named, but below half, unlike the full card of a
        // house that can be entered. This holds for the next level and for one much further on.
        EXPECT_GT(settledAlpha(), 0);
        EXPECT_LT(AlphaOf("TitleCard"), 0.5f);
    }
    TurnWheelTo(stage, Quayside);
    EXPECT_EQ(settledAlpha(), 1);
}

TEST_F(Menus, ARevealThatWasCutShortDoesNotLeaveTheLevelDark) {
    StartIn(Slipway);
    Complete(Harbour);
    // Complete() has returned before Ropewalk is lit, so the restart falls into the reveal. The
    // next start has to make up for it.
    stage.Restart();
    stage.Open("Start");
    WaitForMenu(stage);
    stage.Wait(4);
    EXPECT_TRUE(IsLit(Ropewalk));
}

TEST_F(Menus, CompletingChapterOneIsCelebratedOnceAndOpensTheCrossings) {
    StartIn(Lighthouse);
    Complete(Harbour);
    EXPECT_TRUE(Shows("Celebration"));
    EXPECT_TRUE(LevelAudioController::OfLevel()->StartBlocked) << "the celebration starts the music itself";
    EXPECT_EQ(WheelAngle(), 324);
    EXPECT_EQ(AlphaOf("FerryBadge"), 1);
    // The sleep setting is read one step into the celebration; entering the Outer Reach must hand
    // it back to the system.
    stage.Step();
    EXPECT_EQ(Device::Get().SleepTimeout, Device::kNeverSleep);

    EnterFromMenu(stage, OuterReach);
    EXPECT_EQ(Device::Get().SleepTimeout, Device::kSystemSleepSetting);
    EnterFromMenu(stage, Harbour);
    // The celebration belongs to the first return after the last level. On the second the music is
    // free to start and the badge is gone, but the wheel is still at Lighthouse.
    EXPECT_FALSE(Shows("Celebration"));
    EXPECT_FALSE(LevelAudioController::OfLevel()->StartBlocked);
    EXPECT_EQ(AlphaOf("FerryBadge"), 0);
    EXPECT_EQ(WheelAngle(), 324);
    EXPECT_EQ(LevelRegistry::get_CurrentLevel(), Harbour);
}

TEST_F(Menus, EveryLevelCanBeEnteredAndLeadsBackToItsMenu) {
    StartIn(Skittles);
    LeaveLevel(stage);
    LevelId menu = Harbour;
    for (const LevelId id : {Customs, Quayside, Lighthouse, Fishmarket, Skittles, Breakwater, Shellbank, Belfry,
                             Mirrorpool, Tidemill, Gasworks, Floodgate, Observatory, Rookery, Drydock}) {
        SCOPED_TRACE(EnumName(id));
        // From Rookery on the expected menu stays that of the level before, so Rookery has to lead
        // back to where Observatory did.
        if (id < Rookery) menu = id > OuterReach ? OuterReach : Harbour;
        EnterFromMenu(stage, id);
        LeaveLevel(stage);
        EXPECT_EQ(LevelRegistry::GetLoadedLevelId(), menu);
        EXPECT_FALSE(HubMenuController::GetFlags().ReturnedFromSpecialLevel);
    }
}

TEST_F(Menus, AResetAsksFirstAndThenStartsTheGameAnew) {
    // One level from each chapter, so that the reset is tried from both menus.
    for (const LevelId level : {Ropewalk, Belfry}) {
        StartIn(level);
        LeaveLevel(stage);
        // The first request is declined with KeepButton and the second left open, so nothing may
        // have been erased yet.
        for (const char* button : {"MenuButton", "ResetButton", "KeepButton", "ResetButton"}) TapButton(stage, button);
        EXPECT_TRUE(Registry().IsCompleted(Slipway));

        TapButton(stage, "EraseButton");
        WaitForScene(stage, Quayside);
        EXPECT_FALSE(Registry().IsCompleted(Quayside));
    }
}

TEST_F(Menus, TheOuterReachOpensOnceItsFirstLevelIsCompleted) {
    StartIn(Breakwater);
    LeaveLevel(stage);
    // Until Breakwater is completed its landmark stands alone. Completing it brings up
    // Floodgate's, while Observatory's is held back for the next test.
    EXPECT_TRUE(Shows("Breakwater/Landmark"));
    EXPECT_FALSE(Shows("Belfry/Landmark"));
    EXPECT_FALSE(Shows("Buoys"));

    EnterFromMenu(stage, Breakwater);
    Complete(OuterReach);
    EXPECT_TRUE(Shows("Floodgate/Landmark"));
    EXPECT_FALSE(Shows("Observatory/Landmark"));
    // The switch starts at 0 and reaches 1 during the reveal, which also marks Breakwater as seen;
    // StartIn() had left that mark out.
    EXPECT_EQ(Islet(Breakwater).Switch->Weight, 0);
    WaitForMenu(stage);
    EXPECT_EQ(Islet(Breakwater).Switch->Weight, 1);
    EXPECT_TRUE(Registry().IsRevealed(Breakwater));

    TapAbove("Belfry");
    stage.Wait(1);
    TapAbove("Tidemill");
    stage.Wait(2);
    // Selecting a second islet must release the first, and the title follows the selection.
    EXPECT_FALSE(Islet(Belfry).IsSelected);
    EXPECT_TRUE(Islet(Tidemill).IsSelected);
    EXPECT_EQ(KeyOf("ReachTitleText"), "<level.tidemill.title>");
}

TEST_F(Menus, TheSeventhLevelOfTheReachRaisesTheEighth) {
    StartIn(Floodgate);
    Complete(OuterReach);
    // StartIn() has completed the levels before Floodgate, so this completion is the one that lets
    // Observatory rise, and not before the menu has run its reveal.
    EXPECT_FALSE(Shows("Observatory/Landmark"));
    WaitForMenu(stage);
    EXPECT_TRUE(Shows("Observatory/Landmark"));
    EXPECT_TRUE(Near(stage.Find("Observatory/Landmark").GetTransform().LocalScale(), {1, 1, 1}))
        << "taps come only once it has risen";

    stage.Wait(2);
    EnterFromMenu(stage, Observatory);
    Complete(OuterReach);
    EXPECT_TRUE(Shows("Observatory/Landmark"));
    // Counted from zero, so 7 is the eighth level, the one just completed.
    EXPECT_EQ(stage.Get<SecondChapterPanel>("Chart").PendingIndex, 7);
}

TEST(NewContentNotice, StaysDismissedUntilAHigherVersion) {
    // Versions compare number by number: 2.9 is below 2.10 because 9 < 10, and 10.0 is above it,
    // though as text both would sort the other way. A bare 3 is treated like unreadable text, so
    // the notice is shown.
    const std::pair<const char*, bool> hiddenByMarker[] = {{"2.10", true}, {"2.10.1", true},   {"10.0", true},
                                                           {"2.9", false}, {"rubbish", false}, {"3", false}};
    Stage stage;
    for (const auto& [marker, hidden] : hiddenByMarker) {
        // Stored before the scene is loaded, so that the new notice finds this marker when it
        // starts.
        StorageFacade::SetString("Seen", marker);
        stage.Load(R"([{name: Notice, components:
                       {NewContentNotice: {PreferenceKey: Seen, RequireChapterOne: false, CurrentVersion: "2.10"}}}])");
        stage.Step();
        EXPECT_EQ(stage.Get<NewContentNotice>("Notice").IsHidden, hidden) << marker;
    }
}

TEST(LevelLoadButton, LoadsTheSceneThatItsTextNamesOnce) {
    Stage stage(
        "[{name: Button, components: {LevelLoadButton: {}}, children: [{name: Text, components: {TextMesh: {Text: "
        "Other}}}]}]");
    stage.Write("scenes/Other.yaml", "objects: []");
    LevelLoadButton& button = stage.Get<LevelLoadButton>("Button");
    button.LoadLevel();
    button.LoadScene();
    // Repeated requests before the next step must still end in a single load, which the log count
    // below confirms.
    button.LoadScene();
    stage.Step();
    EXPECT_EQ(Scene::LoadedName(), "Other");
    EXPECT_EQ(stage.CountLogged("Loading the scene Other"), 1);
}

TEST(IdleHint, ShowsTheWalkHintAndOnceArmedFollowsTheConditions) {
    Stage stage(R"(
      - {name: Rig, prefab: LevelRig}
      - {prefab: Player}
      - {prefab: Tile}
      - {name: Bridged, components: {LogicGateTrigger: {Mode: 1}}}
      - {name: Crossed, components: {LogicGateTrigger: {Mode: 1}}}
      - name: Hint  # updates before the hints, so a fade that it began anew in every frame would never move
        components:
          IdleHint: {FirstCondition: Bridged, SecondCondition: Crossed, Delay: 2, Mechanism: Turn, FirstHint: Walk, SecondHint: Turn}
      - {name: Walk, components: {FadingSwitch: {Duration: 0.1}}}
      - {name: Turn, components: {FadingSwitch: {Duration: 0.1}, Rotator: {}}}
    )");
    // The fades take 0.1 seconds, far less than these waits, so the weights have settled at 0 or
    // 1.
    const auto weightsAfter = [&](float seconds) {
        stage.Wait(seconds);
        return std::pair(stage.Get<FadingSwitch>("Walk").Weight, stage.Get<FadingSwitch>("Turn").Weight);
    };
    // 1.5 seconds fall short of the delay of 2; one second later, at 2.5, the walk hint is up.
    EXPECT_EQ(weightsAfter(1.5f), std::pair(0.0f, 0.0f));
    EXPECT_EQ(weightsAfter(1), std::pair(1.0f, 0.0f));
    stage.Get<IdleHint>("Hint").Arm();
    // With both conditions off the turn hint shows. Crossed alone hides both hints, and once
    // Bridged is on as well the walk hint returns.
    EXPECT_EQ(weightsAfter(1), std::pair(0.0f, 1.0f));
    stage.Get<LogicGateTrigger>("Crossed").IsOn = true;
    EXPECT_EQ(weightsAfter(1), std::pair(0.0f, 0.0f));
    stage.Get<LogicGateTrigger>("Bridged").IsOn = true;
    EXPECT_EQ(weightsAfter(1), std::pair(1.0f, 0.0f));
}

}  // namespace
