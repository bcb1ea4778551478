/*
 * Turns a turntable that carries four sides and checks which side comes to the front, which
 * cameras are live and what becomes of the player and of carried objects. TurningLevel builds the
 * scene; each test turns its handle and reads the outcome from the ViewSwitch, whose SecondVariant
 * counts as the side in front. The last two tests use the same level to check when a
 * HandleIdleTrigger stops the player.
 */
#include "engine/input/Camera.h"
#include "game/mechanisms/reactors/HandleIdleTrigger.h"
#include "game/mechanisms/targets/ViewVariantSwap.h"
#include "game/mechanisms/touch/TouchTarget.h"
#include "game/presentation/views/ViewSwitch.h"
#include "tests/game/mechanisms/Workshop.h"

namespace test {
namespace {

using namespace engine;
using namespace game;

/// Four sides on one turntable. The first has a path from the quay.
std::string TurningLevel(std::string_view swapSettings = "") {
    // The scene is a Format pattern, so literal braces are doubled; the single pair after
    // VariantCount takes `swapSettings`, further fields of the ViewVariantSwap.
    std::string scene = Format(R"(
- name: Turntable
  prefab: Dial
  children: [{{name: Gear, position: [0, -4, 0]}}]
- name: Views
  components:
    ViewSwitch: {{SwitchingEnabled: true, SecondVariant: V0, CurrentVariant: V1}}
    ViewVariantSwap: {{View: ., Variants: [V0, V1, V2, V3], VariantCount: 4, {}}}
    HandleIdleTrigger: {{Root: Turntable, ViewSwitch: .}}
- {{name: C0}}
- {{name: C1}}
- {{name: C2}}
- {{name: Token}}
)",
                               swapSettings);
    // Each side has its tiles 2 higher than the one before: those of V0 are at height 0 and those
    // of V3 at 6.
    for (int i = 0; i < 4; ++i) {
        scene += Format(R"(
- name: V{0}
  prefab: ViewVariant
  children:
    - name: Body
      components: {{TransformFollower: {{Source: Turntable}}, VariantSecondaryTag: {{}}, CarryAnchorTag: {{}}}}
      children:
        - {{name: Near{0}, prefab: MovingTile, position: [-1, {1}, 0]}}
        - {{name: Middle{0}, prefab: MovingTile, position: [0, {1}, 0]}}
        - {{name: Far{0}, prefab: MovingTile, position: [1, {1}, 0]}}
)",
                        i, i * 2);
    }
    return scene;
}

std::string Front(const Workshop& shop) { return shop.Get<ViewSwitch>("Views").SecondVariant->GetName(); }

int LiveCameras(const Workshop& shop) {
    int live = 0;
    for (const Ref<Transform>& variant : shop.Get<ViewSwitch>("Views").Variants) {
        // IsEnabled adds 0 or 1. Two cameras are live during normal switching, one after
        // ShowSecondOnly.
        live += variant->GetComponentInChildren<Camera>()->IsEnabled();
    }
    return live;
}

TEST(ViewVariants, EveryHalfTurnBringsTheNextSideAndThePlayerStaysOnHis) {
    Workshop shop(TurningLevel());
    shop.RotatorOf("Turntable").CheckOccupancy = false;
    ASSERT_TRUE(shop.WalkTo("Near0"));

    // A half turn moves one place round the ring of four and a full turn two. The fronts run from
    // V0 to V1, V2, back by two to V0, back past the start to V3, and on to V0.
    for (const auto& [turn, front] :
         {std::pair{180.0f, "V1"}, {180.0f, "V2"}, {-360.0f, "V0"}, {-180.0f, "V3"}, {180.0f, "V0"}}) {
        ASSERT_TRUE(TurnHandle(shop, "Turntable", turn));
        EXPECT_EQ(Front(shop), front);
        EXPECT_TRUE(Near(shop.PositionOf(front), Vector3::Zero()));
        EXPECT_EQ(LiveCameras(shop), 2);
        // The player is compared with Near0 whichever side is in front, so he has to travel with
        // his own tile.
        EXPECT_TRUE(Near(shop.PositionOf("Player"), shop.PositionOf("Near0")));
    }
    // The turns add up to 0 degrees, so V0 is in front again and its row can be walked to the end.
    EXPECT_TRUE(shop.WalkTo("Far0"));

    ViewSwitch& view = shop.Get<ViewSwitch>("Views");
    // With the switch disabled and only the second variant shown, a half turn must leave V0 in
    // front.
    view.Disable();
    view.ShowSecondOnly();
    ASSERT_TRUE(TurnHandle(shop, "Turntable", 180));
    EXPECT_EQ(Front(shop), "V0");
    EXPECT_EQ(LiveCameras(shop), 1);
}

TEST(ViewVariants, CarriedObjectsGoBackAndForthThroughTheSides) {
    Workshop shop(TurningLevel("CarryEnabled: true, Carried: [C0, C1, C2], CarryObject: Token"));
    const ViewVariantSwap& swap = shop.Get<ViewVariantSwap>("Views");
    // The index runs 1, 2, 1, 0: at the end of the list it turns back, where the sides themselves
    // would go round.
    for (const char* carried : {"C1", "C2", "C1", "C0"}) {
        ASSERT_TRUE(TurnHandle(shop, "Turntable", 180));
        EXPECT_EQ(swap.Carried[swap.CurrentCarry]->GetName(), carried);
        EXPECT_TRUE(shop.Find(carried).IsActiveSelf());
        EXPECT_TRUE(shop.TransformOf(carried).IsChildOf(shop.TransformOf(Front(shop))));
        // Token belongs to the front side only while C2, the last entry, is current. The
        // std::string makes this a comparison of text, not of pointers.
        EXPECT_EQ(shop.TransformOf("Token").IsChildOf(shop.TransformOf(Front(shop))), carried == std::string("C2"));
    }
}

TEST(ViewVariants, AScriptedSetUpPutsItsPairInFrontAndTheRingGoesOnFromThere) {
    const struct {
        void (ViewVariantSwap::*setUp)();
        const char *front, *next, *afterNext;
    } cases[] = {
        {&ViewVariantSwap::ResetToFirstPair, "V0", "V1", "V2"},
        {&ViewVariantSwap::ResetToSecondPair, "V2", "V3", "V0"},
        {&ViewVariantSwap::UseLastPair, "V2", "V3", "V2"},
    };
    for (const auto& c : cases) {
        Workshop shop(TurningLevel());
        ViewVariantSwap& swap = shop.Get<ViewVariantSwap>("Views");
        // UseLastPair is tried with V2 already in front. From there the sides alternate between V2
        // and V3, where ResetToSecondPair alone goes on from V3 to V0.
        if (c.setUp == &ViewVariantSwap::UseLastPair) swap.ResetToSecondPair();
        (swap.*c.setUp)();
        shop.Step(3);
        EXPECT_EQ(Front(shop), c.front);
        for (const char* front : {c.next, c.afterNext}) {
            ASSERT_TRUE(TurnHandle(shop, "Turntable", 180));
            EXPECT_EQ(Front(shop), front) << "from " << c.front;
            EXPECT_EQ(LiveCameras(shop), 2);
        }
    }
}

TEST(ViewVariants, TheirCamerasPanAndZoomWithTheMainOne) {
    Workshop shop(TurningLevel());
    Camera& main = *Camera::Main();
    main.GetComponent<TouchTarget>()->Disable();
    main.OrthographicSize = 8;
    main.GetTransform().Translate({1, 2, 0});
    shop.Step();
    const Camera& front = *shop.Find("V0").GetComponentInChildren<Camera>();
    // One projected point checks pan and zoom together, since either being off would move it on
    // screen.
    EXPECT_TRUE(Near(front.WorldToScreenPoint({1, 2, 3}), main.WorldToScreenPoint({1, 2, 3}), 0.01f));
}

TEST(HandleIdleTrigger, StopsAPlayerWhoseSideFacesAway) {
    Workshop shop(TurningLevel());
    shop.RotatorOf("Turntable").CheckOccupancy = false;
    ASSERT_TRUE(shop.WalkTo("Near0"));
    // The player's side is looked up while he stands on V0. The half turn further down then brings
    // V1 to the front, and his own side faces away.
    shop.Get<ViewSwitch>("Views").FindPlayerVariant();
    HandleIdleTrigger& trigger = shop.Get<HandleIdleTrigger>("Views");
    trigger.Arm();
    shop.Step();
    EXPECT_FALSE(trigger.PlayerStopped);
    ASSERT_TRUE(TurnHandle(shop, "Turntable", 180));
    EXPECT_TRUE(trigger.PlayerStopped);
}

TEST(HandleIdleTrigger, StopsAWalkingPlayerWhenTheLevelIsGrabbed) {
    // A level that never asks for the player's side may leave the view switch out.
    for (const bool withViewSwitch : {true, false}) {
        Workshop shop(TurningLevel());
        shop.RotatorOf("Turntable").CheckOccupancy = false;
        HandleIdleTrigger& trigger = shop.Get<HandleIdleTrigger>("Views");
        if (!withViewSwitch) trigger.ViewSwitch = nullptr;
        trigger.Arm();
        shop.Wait(Workshop::kTapPause);
        shop.TapOn("Far0");
        // Near0 is at x -1 and Middle0 at 0, so beyond -0.9 he has just left Near0. Grabbing the
        // handle now must bring him back there, not let him finish the walk.
        ASSERT_TRUE(shop.WaitUntil([&] { return shop.PositionOf("Player").x > -0.9f; })) << withViewSwitch;

        HandleGrip grip(shop, "Turntable");
        shop.Wait(3);
        EXPECT_TRUE(Near(shop.PositionOf("Player"), shop.PositionOf("Near0"))) << withViewSwitch;
        grip.LetGo();
        // The stop must not outlast the grip: once the handle is let go, the same walk succeeds.
        EXPECT_TRUE(shop.WalkTo("Far0")) << withViewSwitch;
    }
}

}  // namespace
}  // namespace test
