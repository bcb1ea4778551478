/*
 * Drags sliders, docking pieces and a carrier's lead with a simulated finger and checks where they
 * come to rest, whom they carry and when they refuse to move. Most scenes are built in a Workshop,
 * which adds the rig, the player and the tile Quay at (-2, 0, 0). SlideHandle makes a whole drag,
 * while a HandleGrip keeps hold so that the state in mid-drag can be checked. Walking the player
 * across afterwards proves that the paths were joined again.
 */
#include <gmock/gmock.h>

#include "engine/input/Camera.h"
#include "game/mechanisms/handles/DockingHandle.h"
#include "game/mechanisms/handles/TrackHandle.h"
#include "game/mechanisms/touch/TouchInputManager.h"
#include "game/navigation/npcs/CarrierWalker.h"
#include "game/presentation/camera/CameraController.h"
#include "tests/game/mechanisms/Workshop.h"
#include "tests/support/SoundLog.h"

namespace test {
namespace {

using namespace engine;
using namespace game;

// Gives one list entry that ends in a line break, so that a test can append more objects to it.
std::string Slider(std::string_view position, std::string_view components) {
    return Format("- {{name: It, prefab: Slider, position: {}, components: {{{}}}}}\n", position, components);
}

TEST(Slider, SpringsToWholeUnitsWithinItsLimits) {
    const struct {
        const char* track;
        Vector3 drag, rest;
    } cases[] = {
        {"MoveX: true, MaxX: 3", {1.4f, 0, 0}, {1, 0, 0}},
        {"MoveX: true, MaxX: 3", {1.6f, 1, 0}, {2, 0, 0}},
        {"MoveX: true, MaxX: 3", {6, 0, 0}, {3, 0, 0}},
        {"MoveY: true, MinY: -2", {0, -1.7f, 0}, {0, -2, 0}},
        {"MoveZ: true, MaxZ: 3", {0, 0, 2.3f}, {0, 0, 2}},
        {"MoveX: true, MoveZ: true, MaxX: 3, MinZ: -3", {0.8f, 0, -2.2f}, {1, 0, -2}},
        {"MoveY: true, MoveZ: true, MaxY: 3, MaxZ: 3", {0, 2.2f, 0.8f}, {0, 2, 1}},
        {"MoveX: true, LimitMarkers: [It, End]", {6, 0, 0}, {3, 0, 0}},
        {"MoveX: true", {2, 0, 0}, {0, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.track);
        Workshop shop(Slider("[0, 0, 0]", Format("TrackHandle: {{{}}}", c.track)) +
                      "- {name: End, position: [2.9, 0, 0]}");
        ASSERT_TRUE(SlideHandle(shop, "It", c.drag));
        EXPECT_TRUE(shop.PositionOf("It").Equals(c.rest)) << Format("{}", shop.PositionOf("It"));
        // A move left open after the slider has come to rest would show up here.
        EXPECT_EQ(shop.OpenMoveReports(), 0);
    }
}

TEST(SlidingHandles, TickWhileHeldAndOnlyASliderGlows) {
    for (const std::string& scene : {Slider("[0, 0, 0]", "TrackHandle: {MoveX: true, MaxX: 3}"),
                                     std::string("- {name: It, prefab: DockingPiece}")}) {
        Workshop shop(scene);
        SoundLog sounds;
        HandleGrip grip(shop, "It");
        grip.Slide({1.5f, 0, 0}, 0.5f);
        // Checked while the grip still holds. The slider has a TrackHandle and glows; the docking
        // piece has none and does not, though both sound the same two notes.
        EXPECT_EQ(shop.Get<DragHandle>("It").Glow, shop.Find("It").GetComponent<TrackHandle>() ? 1 : 0) << scene;
        EXPECT_THAT(sounds.Take(), testing::Contains(testing::StartsWith("NoteWood")).Times(2)) << scene;
    }
}

TEST(Slider, FerriesThePlayer) {
    // The limits are positions, not distances from the start. At -1 the slider adjoins Quay, where
    // the player gets on, and at 2 it adjoins Far.
    Workshop shop(Slider("[2, 0, 0]", "TrackHandle: {MoveX: true, MinX: -1, MaxX: 2}") +
                  "- {name: Far, prefab: Tile, position: [3, 0, 0]}");
    ASSERT_TRUE(SlideHandle(shop, "It", {-3, 0, 0}));
    ASSERT_TRUE(shop.WalkTo("It"));
    ASSERT_TRUE(SlideHandle(shop, "It", {3, 0, 0}));
    EXPECT_TRUE(Near(shop.PositionOf("Player"), {2, 0, 0}));
    EXPECT_TRUE(shop.WalkTo("Far"));
}

TEST(Slider, WillNotPushIntoAWalkerUnlessItHasBeenPutAway) {
    // The player stands at -2, so the slider stops one unit short, at -1. With the player inactive
    // it runs on to its limit of -4.
    for (const auto& [active, rest] : {std::pair{true, -1.0f}, {false, -4.0f}}) {
        Workshop shop(Slider("[2, 0.5, 0]", "TrackHandle: {MoveX: true, MinX: -4, MaxX: 2, AvoidWalkers: true}"));
        shop.Find("Player").SetActive(active);
        ASSERT_TRUE(SlideHandle(shop, "It", {-6, 0, 0})) << active;
        EXPECT_TRUE(Near(shop.PositionOf("It"), {rest, 0.5f, 0})) << active;
    }
}

// Only the axis that the slider moves on clicks onto whole units; the others stay where the level put them.
TEST(Slider, ClicksOntoWholeUnitsAlongItsTrackOnly) {
    for (const float height : {0.5f, 0.05f}) {
        SCOPED_TRACE(height);
        Workshop shop(Slider(Format("[0, {}, 0]", height), "TrackHandle: {MoveX: true, MaxX: 3}"));
        HandleGrip grip(shop, "It");
        // 1.06 is near enough to 1 to click on while still held, which the first check sees before
        // the grip lets go. The heights 0.5 and 0.05 must stay, even though the second is almost a
        // whole unit.
        grip.Slide({1.06f, 0, 0}, 0.5f);
        shop.Step(5);
        EXPECT_TRUE(shop.PositionOf("It").Equals({1, height, 0})) << Format("{}", shop.PositionOf("It"));
        grip.LetGo();
        EXPECT_TRUE(shop.PositionOf("It").Equals({1, height, 0})) << Format("{}", shop.PositionOf("It"));
    }
}

// A finger set down on the deck walks until it has been held or moved long enough, and the slider then runs to catch
// it up. Let go at a person's pace soon after, at 1.4, it rests on the step under the finger; a flick still carries it
// on past the next.
TEST(Slider, TakenLateCountsOnlyTheFingersOwnSpeed) {
    // The finger is at 1.2 before the last slide. Covering 0.2 in 0.1 seconds is 2 units a second
    // and rests at 1; covering 1.0 in the same time is 10 a second and carries on from 2.2 to 3.
    for (const auto& [lastSlide, lastSeconds, rest] : {std::tuple{0.2f, 0.1f, 1.0f}, {1.0f, 0.1f, 3.0f}}) {
        SCOPED_TRACE(lastSlide);
        Workshop shop(Slider("[0, 0, 0]", "TrackHandle: {MoveX: true, MaxX: 3}"));
        float along = 0;
        // Spreads the distance evenly over frames at 60 a second, so 0.6 in 0.3 seconds takes 18
        // moves. `along` keeps the total, so that the release happens where the last move ended.
        const auto slide = [&](float units, float seconds) {
            const int frames = Mathf::RoundToInt(seconds * 60);
            for (int frame = 0; frame < frames; ++frame) {
                along += units / static_cast<float>(frames);
                shop.Move(shop.ScreenPoint({along, 0, 0}));
            }
        };
        shop.Press(shop.ScreenPoint({0, 0, 0}));
        slide(0.6f, 0.3f);
        ASSERT_FALSE(shop.Get<TrackHandle>("It").IsHeld) << "still a walk";
        slide(0.6f, 0.25f);
        ASSERT_TRUE(shop.Get<TrackHandle>("It").IsHeld);
        slide(lastSlide, lastSeconds);
        shop.Release(shop.ScreenPoint({along, 0, 0}));
        shop.WaitUntil([&] { return shop.Get<TrackHandle>("It").get_IsIdle(); });
        EXPECT_EQ(shop.PositionOf("It").x, rest);
    }
}

TEST(Slider, WithAMechanismIsLockedUnderThePlayerAndTakesAWaitingFingerWhenFreed) {
    Workshop shop(Slider("[-1, 0, 0]", "TrackHandle: {MoveX: true, MinX: -1, MaxX: 3}, Rotator: {}"));
    ASSERT_TRUE(shop.WalkTo("It"));
    HandleGrip grip(shop, "It");
    grip.Slide({1, 0, 0}, 0.2f);
    // The Rotator makes the slider heed who stands on it, so the finger's first unit has no
    // effect.
    EXPECT_EQ(shop.PositionOf("It").x, -1);

    shop.RotatorOf("It").CheckOccupancy = false;
    // The same grip goes on once the lock is off. Only the new 2 units count, from -1 to 1; the
    // unit dragged while locked is not made up, which would give 2.
    grip.Slide({2, 0, 0}, 0.5f);
    EXPECT_GT(shop.OpenMoveReports(), 0);
    grip.LetGo();
    EXPECT_EQ(shop.PositionOf("It").x, 1);
}

// Gap lies between Quay at -2 and Far at 0, so a piece docked there joins them. Crate starts in
// Store, and Spare starts without a dock.
constexpr const char* kDocks = R"(
    - {name: Crate, prefab: DockingPiece, position: [2, 0, -3], components: {DockingHandle: {CurrentDock: Store}}}
    - {name: Store, prefab: Dock, position: [2, 0, -3]}
    - {name: Spare, prefab: DockingPiece, position: [-4, 0, 3]}
    - {name: Gap, prefab: Dock, position: [-1, 0, 0]}
    - {name: Far, prefab: Tile, position: [0, 0, 0]}
)";

TEST(DockingPiece, DocksWithinReachAndBridgesTheGapWithTheCameraOffCentre) {
    Workshop shop(kDocks);
    Transform& camera = Camera::Main()->GetTransform();
    Camera::Main()->GetComponent<CameraController>()->Enabled = false;  // or it eases back to the level's framing
    camera.Translate({1, 2, 0});
    // Compared on the screen, because a piece can cover the dock in the picture while it is at
    // another depth.
    const auto isAtGap = [&] { return (shop.ScreenPointOf("Crate") - shop.ScreenPointOf("Gap")).Magnitude() < 0.1f; };

    // Lets go 1.43 units above the dock, just out of reach: the piece stays loose, shows its halo
    // and has given up Store. The next drag brings it to 1.39, which is near enough to dock.
    ASSERT_TRUE(SlideHandle(shop, "Crate", shop.PositionOf("Gap") + camera.Up() * 1.43f - shop.PositionOf("Crate")));
    EXPECT_FALSE(isAtGap());
    EXPECT_TRUE(shop.Find("Crate/Halo").IsActiveSelf());
    EXPECT_FALSE(shop.Get<DockPoint>("Store").Occupied);

    ASSERT_TRUE(SlideHandle(shop, "Crate", camera.Up() * -0.04f));
    EXPECT_TRUE(isAtGap());
    EXPECT_FALSE(shop.Find("Crate/Halo").IsActiveSelf());
    EXPECT_TRUE(shop.WalkTo("Far"));
}

TEST(DockingPiece, KeepsItsDockToItselfAndStaysUnderThePlayer) {
    Workshop shop(kDocks);
    // Crate still occupies Store, so Spare may be dragged there but does not dock.
    ASSERT_TRUE(SlideHandleTo(shop, "Spare", "Store"));
    EXPECT_FALSE(shop.Get<DockingHandle>("Spare").CurrentDock);

    ASSERT_TRUE(SlideHandleTo(shop, "Spare", "Gap"));
    ASSERT_TRUE(shop.WalkTo("Spare"));
    // With the player on it the piece cannot be dragged, and its dock remains taken.
    EXPECT_FALSE(SlideHandle(shop, "Spare", {0, 3, 0}));
    EXPECT_TRUE(shop.Get<DockPoint>("Gap").Occupied);
}

TEST(CarrierDragHandle, LeadsTheCarrierAndLetsGoOnLiftAndOnCancel) {
    Workshop shop(R"(
        - {name: T0, prefab: Tile, position: [1, 0, -3]}
        - {name: T1, prefab: Tile, position: [2, 0, -3]}
        - {name: T2, prefab: Tile, position: [3, 0, -3]}
        - name: Tortoise
          prefab: Tortoise
          position: [1, 0, -3]
          children:
            - {name: Lead, position: [0, 3, 0], components: {CarrierDragHandle: {Carrier: Tortoise}, SphereCollider: {}}}
    )");
    const CarrierWalker& carrier = shop.Get<CarrierWalker>("Tortoise");
    HandleGrip grip(shop, "Lead");
    shop.Wait(1);
    EXPECT_TRUE(Near(shop.PositionOf("Tortoise"), {1, 0, -3})) << "it waits for the finger to move";
    // The tiles end at x = 3, two units from the start, so the finger leads the tortoise to the
    // last one.
    grip.Slide({2, 0, 0}, 0.5f);
    EXPECT_TRUE(shop.WaitUntil([&] { return Near(shop.PositionOf("Tortoise"), {3, 0, -3}); }, 5));
    grip.LetGo();
    EXPECT_FALSE(carrier.IsHeld);

    // Taking hold counts before the finger has moved. This time the finger stays down and the
    // touch is cancelled from outside, and the carrier has to be free one step later.
    HandleGrip again(shop, "Lead");
    ASSERT_TRUE(carrier.IsHeld);
    Scene::FindObjectOfType<TouchInputManager>()->CancelAllTouches();
    shop.Step();
    EXPECT_FALSE(carrier.IsHeld);
}

}  // namespace
}  // namespace test
