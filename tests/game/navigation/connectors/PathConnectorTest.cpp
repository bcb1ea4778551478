/*
 * Plays short scenes in which a player passes through pairs of joined doors, and checks where the
 * player ends up and what state the doors are left in. A test describes its level as text entries,
 * starts it with Begin, then taps, waits or calls a connector directly before it looks at the
 * result. The player's path runs from a tile through one doorway to that door's walkway, over to
 * the partner's walkway and out. The last test checks a marker that cuts off the route behind the
 * player.
 */
#include "game/navigation/connectors/PathConnector.h"

#include "engine/graphics/renderers/Renderer.h"
#include "game/flow/level/LevelController.h"
#include "game/navigation/NavManager.h"
#include "game/navigation/walkers/PlayerCharacter.h"
#include "tests/game/navigation/Layout.h"
#include "tests/support/SoundLog.h"

namespace {

using namespace engine;
using namespace game;
using test::Layout;

// Each point is its door's position plus {0, 0.6, -0.5}: the second door at {5, 3, 1} gives {5,
// 3.6, 0.5}. If a door moves in AddDoors, its point has to move with it.
constexpr Vector3 kFirstDoorway{0, 0.6f, 0.5f};
constexpr Vector3 kSecondDoorway{5, 3.6f, 0.5f};

/// A door beside Home, and one beside "Loft", far above.
void AddDoors(Layout& level, std::string_view first, std::string_view second = "") {
    // The strings are spliced in as the connector's fields. Format turns doubled braces into
    // single ones, so "Partner: Second" becomes components: {PathConnector: {Partner: Second}},
    // and an empty string leaves an empty map.
    level.Add("First", "Door", {0, 0, 1}, Format("components: {{PathConnector: {{{}}}}}", first));
    level.Add("Second", "Door", {5, 3, 1}, Format("components: {{PathConnector: {{{}}}}}", second));
    level.Add("Loft", "Tile", {5, 3, 0});
}

// A sequence of one action. It leaves the brush's Kind at Scripted, so a test can see afterwards
// that the sequence ran.
std::string Marks(std::string_view brush) {
    return Format("{{Actions: [{{Target: {}, ComponentTypeName: NavBrushComponent, MethodName: SetKind4}}]}}", brush);
}

TEST(PathConnector, ATapOnADoorTakesThePlayerThroughAndRunsTheSequencesOfThatDirection) {
    Layout level({0, 0, 0});
    // Going out uses First's EnterSequence (0) and Second's ExitSequence (1). Coming back uses
    // Second's EnterSequence (3) and First's ExitSequence (2).
    AddDoors(level, Format("Partner: Second, EnterSequence: {}, ExitSequence: {}", Marks("Mark0"), Marks("Mark2")),
             Format("ExitSequence: {}, EnterSequence: {}", Marks("Mark1"), Marks("Mark3")));
    level.AddRow("Mark", {-5, 0, 0}, {0, 0, -1}, 4);
    level.Begin();
    // The digits are gathered in a fixed order, so the string tells which sequences have run, not
    // when. Marks are not cleared between walks, hence 0123 after the return.
    const auto marked = [&] {
        std::string digits;
        for (const char* digit : {"0", "1", "2", "3"}) {
            if (level.Brush(Format("Mark{}", digit)).Kind == BrushKind::Scripted) digits += digit;
        }
        return digits;
    };

    ASSERT_TRUE(level.WalkByTap(kFirstDoorway, "Loft"));
    EXPECT_EQ(marked(), "01");
    ASSERT_TRUE(level.WalkByTap(kSecondDoorway, "Home"));
    EXPECT_EQ(marked(), "0123");
}

TEST(PathConnector, APassageShutsBehindThePlayerWhenItIsToldTo) {
    Layout level({0, 0, 0});
    // The flag sits on the door the player comes out of, yet First is checked as well: the whole
    // passage has to shut.
    AddDoors(level, "Partner: Second", "HoldAfterExit: true");
    level.Begin();
    ASSERT_TRUE(level.WalkByTap(kFirstDoorway, "Loft"));
    level.Wait(1);
    EXPECT_TRUE(level.Get<PathConnector>("First").IsClosed);
    EXPECT_FALSE(level.WalkByTap(kSecondDoorway, "Home"));
}

TEST(PathConnector, ThePlayerTurnsBackWhenTheFarDoorHasLostItsFooting) {
    Layout level({0, 0, 0});
    // With its exit off, Second keeps the player on its walkway, so the first walk ends there and
    // not on Loft.
    AddDoors(level, "Partner: Second", "ExitEnabled: false");
    level.Begin();
    ASSERT_TRUE(level.WalkByTap(kFirstDoorway, "Second/Walkway"));

    // Second moves 4 units away from Loft before its exit is enabled. In the other order the
    // player could step out onto Loft and would have no reason to turn back.
    level.Find("Second").GetTransform().SetPosition({9, 3, 1});
    LevelController::get_NavManager()->EndMove();
    level.Wait(0.1f);
    level.Get<PathConnector>("Second").EnableExit();
    level.Wait(3);
    EXPECT_EQ(level.Get<PlayerCharacter>("Player").get_CurrentBrush().Get(), &level.Brush("Home"));
    for (const auto& renderer : level.Find("Player/Model").GetComponentsInChildren<Renderer>()) {
        EXPECT_TRUE(renderer->IsEnabled());
    }
}

TEST(PathConnector, IsOpenOnlyWhileBothEndsAreSwitchedOnAndJoinedToTheLevel) {
    Layout level({0, 0, 0});
    AddDoors(level, "", "StartsClosed: true");
    level.Add("Binder", "", {}, "components: {PathConnectorBinder: {First: First, Second: Second}}");
    level.Begin();
    auto& first = level.Get<PathConnector>("First");
    // A scale of 1 is a shut door and 0 an open one. The wait gives the shutter time to finish
    // moving before it is read.
    const auto shutter = [&] {
        level.Wait(1);
        return level.Find("First/Shutter").GetTransform().LocalScale().y;
    };
    // Only Second starts closed, but First has to be shut too. The single call on First below must
    // then open the passage.
    EXPECT_NEAR(shutter(), 1, 0.05f);

    first.ActivateBrushes();
    EXPECT_NEAR(shutter(), 0, 0.05f);
    EXPECT_TRUE(level.Brush("First/Walkway").Reachable);

    // Second goes from z 1 to z 4, out of touch with Loft at z 0. Nothing is switched off here, so
    // the closing has to come from the relinking.
    level.MoveBy("Second", {0, 0, 3});
    level.Relink();
    EXPECT_NEAR(shutter(), 1, 0.05f);
    EXPECT_FALSE(level.Brush("First/Walkway").Open);
}

TEST(PathConnector, SoundsOnlyAfterTheLevelsFirstSecondsAndUnlessMuted) {
    Layout level({0, 0, 0});
    // AltSounds makes Second log Hatch names while First logs Door names, which shows which end
    // was heard.
    AddDoors(level, "Partner: Second", "AltSounds: true");
    level.Begin();
    test::SoundLog sounds;
    auto& first = level.Get<PathConnector>("First");
    first.DeactivateBrushes();
    // Covers the closing and also takes the level past its quiet opening seconds, which the next
    // part depends on.
    level.Wait(3);
    EXPECT_THAT(sounds.Take(), testing::Not(testing::Contains("DoorClose")));

    first.ActivateBrushes();
    level.Step(3);
    EXPECT_THAT(sounds.Take(), testing::ElementsAre("DoorOpen", "HatchOpen"));

    first.Mute();
    first.DeactivateBrushes();
    level.Step(3);
    EXPECT_THAT(sounds.Take(), testing::ElementsAre("HatchClose"));
}

TEST(PathConnector, ADoorShortOfAClipStillOpensClosesAndSoundsAndSaysSoOnce) {
    // First gets a single clip, so one round lacks the closing movement and the other the opening
    // one.
    for (const char* clip : {"clips/door/Open", "clips/door/Close"}) {
        Layout level({0, 0, 0});
        level.Add("First", "Door", {0, 0, 1},
                  Format("components: {{PathConnector: {{Partner: Second}}, Animation: {{Clips: [{}]}}}}", clip));
        level.Add("Second", "Door", {5, 3, 1});
        level.Add("Loft", "Tile", {5, 3, 0});
        level.Begin();
        test::SoundLog sounds;
        auto& first = level.Get<PathConnector>("First");
        level.Wait(3);  // past the level's first quiet seconds
        sounds.Take();
        first.DeactivateBrushes();
        level.Step(3);
        EXPECT_TRUE(first.IsClosed) << clip;
        // One name for each door: First has to be heard even in the round where the clip for this
        // movement is missing.
        EXPECT_THAT(sounds.Take(), testing::ElementsAre("DoorClose", "DoorClose")) << clip;

        first.ActivateBrushes();
        level.Step(3);
        EXPECT_TRUE(first.IsOpen) << clip;
        EXPECT_THAT(sounds.Take(), testing::ElementsAre("DoorOpen", "DoorOpen")) << clip;
        EXPECT_EQ(level.CountLogged("animation has no"), 1) << clip;
    }
}

TEST(PathConnector, ANewPartnerFreesTheOldOnes) {
    Layout level;
    level.Add("One", "DoorPair", {0, 0, 0});
    level.Add("Two", "DoorPair", {0, 0, -4});
    level.Begin();
    // Joining A of one pair to B of the other leaves One/B and Two/A over. Both must lose their
    // partner, and their walkways the partnered point.
    level.Get<PathConnector>("One/A").SetPartner(level.Get<PathConnector>("Two/B"));
    level.Relink();
    EXPECT_TRUE(level.Brush("One/A/Walkway").IsConnectedTo(level.Brush("Two/B/Walkway")));
    for (const std::string door : {"One/B", "Two/A"}) {
        EXPECT_FALSE(level.Get<PathConnector>(door).Partner);
        EXPECT_FALSE(level.Brush(door + "/Walkway").HasPartneredPoint());
    }
}

TEST(PlayerNodeMarker, ClosesTheWayBack) {
    Layout level({0, 0, 0});
    // T0, T1 and T2 lie at x 1, 2 and 3. The walk to T2 crosses T1, the marker's target; on the
    // way back the player still moves, but gets no farther than T1.
    level.AddRow("T", {1, 0, 0}, {1, 0, 0}, 3);
    level.Add("Marker", "", {}, "components: {PlayerNodeMarker: {TargetBrush: T1}}");
    level.Begin();
    ASSERT_TRUE(level.WalkByTap("T2"));
    EXPECT_FALSE(level.WalkByTap("Home"));
    EXPECT_EQ(level.Player().CurrentBrush, &level.Brush("T1"));
}

}  // namespace
