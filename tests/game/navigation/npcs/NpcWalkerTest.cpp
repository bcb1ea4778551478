/*
 * Puts crabs into small layouts and checks which brushes they visit, how smoothly their body
 * moves, and how they react to doors, switches, scripts and the player. Each test builds a Layout,
 * adds brushes and crabs by name, calls Begin, and then moves time on while it watches. Crab turns
 * field settings into the component text that Add takes. Trail turns a walk into one string of
 * brush names, so that a whole route can be compared with a literal.
 */
#include "game/navigation/npcs/NpcWalker.h"

#include "engine/animation/Animation.h"
#include "engine/graphics/renderers/Renderer.h"
#include "game/flow/triggers/PressureSwitch.h"
#include "tests/game/navigation/Layout.h"

namespace {

using namespace engine;
using namespace game;
using test::Layout;
using test::Near;

constexpr Vector3 kNorth{0, 0, 1};

// The doubled braces are escapes: Crab("Held: true") gives "components: {NpcWalker: {Held:
// true}}". Empty fields leave an empty map, and so the defaults.
std::string Crab(std::string_view fields) { return Format("components: {{NpcWalker: {{{}}}}}", fields); }

/// The first brushes that the crab is on, up to `count`.
std::string Trail(Layout& level, int count) {
    // The starting brush counts as the first name, so a count of 5 waits for at most four changes.
    // The crab must already have a current brush, as its name is read at once.
    const NpcWalker& crab = level.Get<NpcWalker>("Crab");
    Ref<NavBrushComponent> last = crab.CurrentBrush;
    std::string trail = last->GetName();
    // A crab that stays put lets the wait run out, which ends the trail early instead of failing.
    // That is how a held crab yields just "T0 T1". Brushes are compared by reference, so two of
    // the same name in a row both appear.
    while (--count > 0 && level.WaitUntil([&] { return crab.CurrentBrush != last; }, 2)) {
        last = crab.CurrentBrush;
        trail += " " + last->GetName();
    }
    return trail;
}

TEST(NpcWalker, GoesStraightOnElseRoundTheOnlyCornerElseBack) {
    // T0 and T1 lie at z 0 and 1, so "On" at z 2 is straight ahead of T1, while "L" and "R" are
    // corners to its sides. With L alone the crab turns to it. With both it has no single choice
    // and goes back, until AvoidBrushes rules out L and leaves R. "Deep" is moved along the view
    // and still counts as straight ahead.
    const struct {
        std::vector<std::pair<const char*, Vector3>> beyond;
        const char* fields;
        const char* trail;
    } cases[] = {
        {{}, "", "T0 T1 T0 T1 T0"},
        {{{"L", {-1, 0, 1}}}, "", "T0 T1 L T1 T0"},
        {{{"L", {-1, 0, 1}}, {"R", {1, 0, 1}}}, "", "T0 T1 T0 T1 T0"},
        {{{"L", {-1, 0, 1}}, {"On", {0, 0, 2}}}, "", "T0 T1 On T1 T0"},
        {{{"L", {-1, 0, 1}}, {"R", {1, 0, 1}}}, "AvoidBrushes: [L]", "T0 T1 R T1 T0"},
        {{{"On", {0, 0, 2}}}, "HoldBrushes: [T1]", "T0 T1"},
        {{}, "AvoidBrushes: [T1]", "T0"},
        {{{"Deep", Vector3{0, 0, 2} + test::kAlongView * 2}}, "", "T0 T1 Deep T1 T0"},
    };
    for (const auto& c : cases) {
        Layout level;
        level.AddRow("T", {}, kNorth, 2);
        for (const auto& [name, at] : c.beyond) level.Add(name, "Tile", at);
        level.Add("Crab", "Crab", {}, Crab(c.fields));
        level.Begin();
        // Five names are asked for even where fewer are expected, so the short trails also show
        // that the crab does not move on later.
        EXPECT_EQ(Trail(level, 5), c.trail);
    }
}

/// A floor with a wall above its north end and a face below its south end.
void AddLedge(Layout& level, std::string_view crabFields) {
    // The floor reaches from z -0.5 to 1.5, so the two upright faces meet it exactly at its ends.
    // Begin is called here, after the last object is in place.
    level.AddRow("T", {}, kNorth, 2);
    level.Add("Wall", "Face", {0, 0.5f, 1.5f}, "rotation: [-90, 0, 0]");
    level.Add("Side", "Face", {0, -0.5f, -0.5f}, "rotation: [-90, 0, 0]");
    level.Add("Crab", "Crab", {}, Crab(crabFields));
    level.Begin();
}

TEST(NpcWalker, WalksRoundEdgesUnlessItKeepsToPlainRoutes) {
    // Seven names take the crab over both ends. In the tilted mode it steps onto Wall in the north
    // and Side in the south; in the plain mode the same edges turn it back at T1 and T0.
    for (const auto& [mode, trail] :
         {std::pair{"Tilted", "T0 T1 Wall T1 T0 Side T0"}, {"Plain", "T0 T1 T0 T1 T0 T1 T0"}}) {
        Layout level;
        AddLedge(level, Format("RouteMode: {}", mode));
        EXPECT_EQ(Trail(level, 7), trail);
    }
}

TEST(NpcWalker, ItsTransferClipsHandTheBodyOverWithoutAJump) {
    Layout level;
    AddLedge(level, "");
    Vector3 last = level.PositionOf("Crab/Body");
    for (int frame = 0; frame < 400; ++frame) {
        level.Step();
        // The limit applies between neighbouring frames, so a jump shows up in the very frame
        // where a clip hands over. The body is followed because its position includes what the
        // clip adds to the crab's own.
        ASSERT_TRUE(Near(level.PositionOf("Crab/Body"), last, 0.06f)) << "frame " << frame;
        last = level.PositionOf("Crab/Body");
    }
}

TEST(NpcWalker, GoesThroughADoorAndComesOutVisible) {
    const struct {
        const char* farDoor;
        Vector3 beyond;
    } cases[] = {
        {"position: [2, -2, 3], rotation: [0, 180, 0]", {2, -2, 4}},  // back to back on screen
        {"position: [5, 0, 0]", {5, 0, -1}},                          // apart on screen
    };
    for (const auto& c : cases) {
        Layout level;
        level.Add("T0", "Tile", {0, 0, -1});
        level.Add("T1", "Tile", c.beyond);
        level.Add("Doors", "DoorPair", {}, Format("children: [{{name: B, {}}}]", c.farDoor));
        level.Add("Crab", "Crab", {0, 0, -1});
        level.Begin();
        // Walkway stands here twice because the crab passes over two different brushes of that
        // name, one after the other.
        EXPECT_EQ(Trail(level, 4), "T0 Walkway Walkway T1") << c.farDoor;
        EXPECT_TRUE(level.Get<Renderer>("Crab/Body/Shell").IsEnabled()) << c.farDoor;
    }
}

TEST(NpcWalker, WaitsFacingThePlayerUntilTheWayIsClear) {
    // The player stands on Home at z 3, right behind the row's last brush T2 at z 2. The Aside
    // brushes give the player a way out to the side, which the crab itself may not take through
    // Aside0.
    Layout level({0, 0, 3});
    level.AddRow("T", {}, kNorth, 3);
    level.AddRow("Aside", {1, 0, 3}, {1, 0, 0}, 2);
    level.Add("Crab", "Crab", {}, Crab("AvoidBrushes: [Aside0]"));
    level.Begin();
    NpcWalker& crab = level.Get<NpcWalker>("Crab");
    ASSERT_TRUE(level.WaitUntil([&] { return crab.State == WalkerState::Halted; }));
    // The long wait shows that the crab stays on T2 instead of pushing on or turning back.
    level.Wait(3);
    EXPECT_TRUE(Near(level.PositionOf("Crab"), {0, 0, 2}, 0.05f));
    EXPECT_TRUE(Near(crab.GetTransform().Forward(), kNorth));
    EXPECT_TRUE(crab.Animation->IsPlaying(NpcWalker::kWaitClip));

    ASSERT_TRUE(level.WalkByTap("Aside1"));
    EXPECT_TRUE(level.WaitUntil([&] { return crab.CurrentBrush == &level.Brush("Home"); }, 2));
}

TEST(NpcWalker, PressesASwitchInPassing) {
    Layout level;
    level.AddRow("T", {}, kNorth, 3);
    level.Add("Crab", "Crab", {});
    // The plate belongs to T2, the last brush of the row. The crab presses it on arrival and,
    // since it has to turn round there, releases it again by leaving.
    level.Add("Plate", "", {0, 0, 2}, "components: {PressureSwitch: {Brush: T2, Walkers: [Crab], Momentary: true}}");
    level.Begin();
    const PressureSwitch& plate = level.Get<PressureSwitch>("Plate");
    EXPECT_FALSE(plate.IsOn);
    EXPECT_TRUE(level.WaitUntil([&] { return plate.IsOn; }, 3));
    EXPECT_TRUE(level.WaitUntil([&] { return !plate.IsOn; }, 3));
}

TEST(NpcWalker, ScriptsHoldPauseAndDismissIt) {
    Layout level;
    level.AddRow("T", {}, kNorth, 5);
    level.Add("Crab", "Crab", {});
    level.Begin();
    NpcWalker& crab = level.Get<NpcWalker>("Crab");
    // After one second the crab is on its way from T1 to T2, so Hold has to bring it back to z 1.
    level.Wait(1);
    crab.Hold();
    level.Wait(1);
    EXPECT_TRUE(Near(level.PositionOf("Crab"), kNorth)) << "back on the brush that it was leaving";

    crab.Release();
    // A released crab rests for five more frames and picks its next brush in the sixth. It goes on
    // to T2, so the hold has not turned it round.
    level.Step(5);
    EXPECT_EQ(crab.NextBrush, crab.CurrentBrush);
    level.Step();
    EXPECT_EQ(crab.NextBrush, &level.Brush("T2"));

    crab.Pause();
    // The pause ends by itself after about a second: the crab is still halted at 0.9 and walks
    // again by 1.1.
    level.Wait(0.9f);
    EXPECT_EQ(crab.State, WalkerState::Halted);
    level.Wait(0.2f);
    EXPECT_EQ(crab.State, WalkerState::Walking);

    crab.PlayOneShotAndDeactivate();
    level.Wait(0.5f);
    EXPECT_TRUE(crab.Animation->IsPlaying(NpcWalker::kOneShotClip));
    EXPECT_TRUE(level.WaitUntil([&] { return !crab.GetGameObject().IsActiveSelf(); }, 1));
}

TEST(NpcWalker, GesturesOnlyAtAPlayerInFrontOfIt) {
    // The crab faces +z, so the player at z 1 is in front of it and at z -1 behind it. Held keeps
    // it from turning or leaving.
    for (const float side : {1.0f, -1.0f}) {
        Layout level(kNorth * side);
        level.Add("T", "Tile", {});
        level.Add("Crab", "Crab", {}, Crab("Held: true, AltIdle: true"));
        level.Begin();
        EXPECT_EQ(level.Get<Animation>("Crab").IsPlaying(NpcWalker::kAltGestureClip), side > 0);
    }
}

TEST(NpcWalker, OthersGoOnBlinkingWhenOneIsInterrupted) {
    for (const bool byClosingEyes : {true, false}) {
        Layout level;
        for (const float x : {0.0f, 3.0f}) {
            level.Add(Format("T{}", x), "Tile", {x, 0, 0});
            level.Add(x == 0 ? "First" : "Second", "Crab", {x, 0, 0});
        }
        level.Begin();
        NpcWalker &first = level.Get<NpcWalker>("First"), &second = level.Get<NpcWalker>("Second");
        level.Wait(1);
        // Second must still have its eyes open while First blinks. First is then cut off in the
        // middle of the blink, either by closing its eyes or by being switched off, and Second
        // must get to blink all the same.
        ASSERT_TRUE(level.WaitUntil([&] { return first.EyeMode == EyeMode::Blinking; }));
        EXPECT_EQ(second.EyeMode, EyeMode::Open);
        byClosingEyes ? first.CloseEyes() : first.GetGameObject().SetActive(false);
        EXPECT_TRUE(level.WaitUntil([&] { return second.EyeMode == EyeMode::Blinking; }));
    }
}

TEST(NpcWalker, WithNoBrushUnderItOnlySaysSo) {
    Layout level;
    level.Add("Crab", "Crab", {3, 0, 0});
    level.Add("Tortoise", "Tortoise", {0, 0, -3});
    level.Begin();
    level.Wait(1);
    // Two messages mean one for each walker, although a whole second of frames has passed.
    EXPECT_EQ(level.CountLogged("no brush under"), 2);
}

}  // namespace
