/*
 * Checks which brush the NavManager picks at a point of the screen. Brushes are stacked along the
 * line of sight through the origin, where Pick looks by default, so that reach, distance on screen
 * and depth decide between them. A strict pick also heeds what hides a brush or turns it away; a
 * plain one does not.
 */
#include "tests/game/navigation/Layout.h"

namespace {

using namespace engine;
using namespace game;
using test::kAlongView;
using test::Layout;

// Needs a level that has begun. The radius is set to 0 to leave out the finger's allowance, and z
// is dropped because only the place on screen matters.
std::string Pick(PickMode mode, Vector3 world = {}) {
    Layout::Nav().PickRadius = 0;
    return Format("{}", Layout::Nav().FindBrushAt(mode, LevelController::WorldToLevel(world).WithZ(0)));
}

TEST(BrushPicker, PrefersReachableThenClosestOnScreenThenNearest) {
    const Vector3 screenRight = Vector3{1, 0, -1}.Normalized();
    // An offset of 0.05 still counts as the same place, so the nearer brush wins; at 0.15 Far is
    // closer on screen. In the last case Home lies beside Far and makes it reachable, which
    // outweighs depth, while Near's own group keeps it unlinked.
    const struct {
        float nearOffset;
        bool farReachable;
        const char* picked;
    } cases[] = {{0, false, "Near"}, {0.05f, false, "Near"}, {0.15f, false, "Far"}, {0, true, "Far"}};
    for (const auto& c : cases) {
        Layout level(c.farReachable ? Vector3{1, 0, 0} : Vector3{6, 0, 0});
        level.Add("Far", "Face", {});
        level.Add("Near", "Face", screenRight * c.nearOffset - kAlongView * 2, "components: {NavGroup: {}}");
        level.Begin();
        EXPECT_EQ(Pick(PickMode::Strict), c.picked) << c.nearOffset;
    }
}

TEST(BrushPicker, OnlyAStrictPickMindsWhatAFingerCannotReach) {
    const struct {
        const char* brushKeys;
        const char* inFront;
        const char* strict;
    } cases[] = {
        {"components: {NavBrushComponent: {Open: false}}", "", "null"},
        {"rotation: [180, 0, 0]", "", "null"},
        {"rotation: [180, 0, 0], components: {NavBrushComponent: {PickFromBehind: true}}", "", "A"},
        {"", "components: {BoxCollider: {}}", "null"},
        {"", "layer: IgnoreRaycast, components: {BoxCollider: {}}", "A"},
        {"", "components: {BoxCollider: {}, WalkTargetPoint: {LinkedBrush: Home, Facing: [0, 0, 1]}}", "A"},
        {"", "components: {BoxCollider: {}, WalkTargetPoint: {LinkedBrush: Beside, Facing: [0, 0, -1]}}", "Beside"},
        {"", "components: {BoxCollider: {}, WalkTargetPoint: {LinkedBrush: Home, Facing: [0, 0, -1]}}", "A"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(Format("{} {}", c.brushKeys, c.inFront));
        Layout level;
        level.Add("A", "Face", {}, c.brushKeys);
        level.Add("Beside", "Face", kAlongView * 4 + Vector3{0, 0.25f, 0});
        level.Add("InFront", "", kAlongView * -2, c.inFront);
        level.Begin();
        // Beside is almost behind A, so it is switched off wherever it is not the walk target's
        // brush and cannot be picked by chance.
        level.Find("Beside").SetActive(std::string_view(c.inFront).find("Beside") != std::string_view::npos);
        EXPECT_EQ(Pick(PickMode::Strict), c.strict);
        EXPECT_EQ(Pick(PickMode::Plain), "A");
    }
}

TEST(BrushPicker, APlacementOnAPhoneTakesTheBrushUnderItsPoint) {
    const Vector3 aside = Vector3{1, 0, 0} + Vector3{1, 0, -1}.Normalized() * 0.4f;  // too far on screen to be linked
    Layout level({}, {.screenWidth = 640, .screenHeight = 1136});
    level.Add("Aside", "Tile", aside);
    level.Begin();
    ASSERT_GT(Layout::Nav().PickRadius, 0.5f) << "a finger's allowance reaches Aside from Home";
    ASSERT_FALSE(level.Brush("Aside").Reachable);
    // Home is reachable and Aside is not, so a pick with the finger's allowance would prefer Home.
    // A placement has to go by the exact point.
    level.Player().PlaceAt(aside);
    EXPECT_EQ(level.Player().CurrentBrush->GetName(), "Aside");
}

TEST(BrushPicker, AStrictPickRefusesABrushThatHasMovedAwaySinceTheRelink) {
    Layout level;
    level.Add("A", "Face", {}, Layout::kMovable);
    level.Begin();
    // There is no relink after this move. The plain pick still finds A at its old place, while the
    // strict one notices that it has gone.
    level.MoveBy("A", {1.2f, 0, 0});
    EXPECT_EQ(Pick(PickMode::Strict), "null");
    EXPECT_EQ(Pick(PickMode::Plain), "A");
}

}  // namespace
