/*
 * Loads small scenes written as YAML text, steps them and compares where elements end up with
 * positions worked out by hand. A position is that of an element's centre, with the origin in the
 * middle of the root; on the stage's default screen the root is 768 x 1024, so its top left corner
 * is (-384, 512). Sizes come from given values, from the parent or from the content, and anchors
 * and margins then place the element.
 */
#include <gtest/gtest.h>

#include "engine/animation/Animation.h"
#include "engine/core/types/TypeRegistry.h"
#include "engine/input/Camera.h"
#include "game/frontend/layout/LayoutSupport.h"
#include "game/frontend/layout/LayoutTarget.h"
#include "game/frontend/layout/ScreenRoot.h"
#include "game/navigation/NavManager.h"
#include "game/presentation/camera/CameraController.h"
#include "tests/game/frontend/SceneWithUI.h"
#include "tests/support/Near.h"
#include "tests/support/Stage.h"

namespace {

using namespace engine;
using namespace game;
using test::Near;
using test::SceneWithUI;
using test::Stage;

/// A visual of 30 x 20 that counts how often it is laid out.
struct Probe : LayoutTarget {
    static void Describe(TypeBuilder<Probe>& type) { type.Base<LayoutTarget>(); }
    Vector2 GetPreferredSize() const override { return {30, 20}; }
    // The tests read `layouts` as the number of passes that reached this visual, and `alpha` as
    // the product of the alphas above it.
    void SetAlpha(float value) override { alpha = value, ++layouts; }

    float alpha = 1;
    int layouts = 0;
};

// Scenes name component types as text, so Probe has to be registered for a scene that uses it.
const test::StageOptions kWithProbe{.registerTypes = [](TypeRegistry& types) { types.Add<Probe>(); }};

/// Waits out the title card, which is the rig's only moving part.
void Settle(Stage& stage) { stage.Wait(6); }

TEST(ScreenRoot, FitsAReferenceResolutionToTheScreen) {
    // The width becomes 640 or 768 and the height follows in whole units: 1334 * 640 / 750 =
    // 1138.35 gives 1138, and half of that, 569, is the camera's size. In the last row the height
    // is odd, and the camera gets 480 while the corner is expected at 480.5.
    const struct {
        float screenWidth, screenHeight, width, height;
        int scale;
        float orthographicSize;
    } cases[] = {{640, 960, 640, 960, 1, 480},    {640, 1136, 640, 1136, 1, 568},  {750, 1334, 640, 1138, 1, 569},
                 {1242, 2208, 640, 1138, 2, 569}, {1536, 2048, 768, 1024, 2, 512}, {2048, 2732, 768, 1024, 2, 512},
                 {2048, 1536, 768, 576, 2, 288},  {640, 961, 640, 961, 1, 480}};
    Stage stage(SceneWithUI("[{name: Corner, components: {LayoutElement: {}}}]"));
    ScreenRoot& root = *ScreenRoot::Find();
    for (const auto& c : cases) {
        SCOPED_TRACE(Format("{} x {}", c.screenWidth, c.screenHeight));
        root.Relayout(c.screenWidth, c.screenHeight);
        root.ApplyScreenSize(100, 100);  // a root fits itself once
        EXPECT_EQ(root.Width, c.width);
        EXPECT_EQ(root.Height, c.height);
        EXPECT_EQ(root.get_Scale(), c.scale);
        EXPECT_EQ(root.GetUICamera()->OrthographicSize, c.orthographicSize);
        EXPECT_TRUE(Near(stage.PositionOf("Corner"), {-c.width / 2, c.height / 2, 0}));
    }
}

TEST(ScreenRoot, LaysOutWhatItMovesIntoTheTreeAtStart) {
    Stage stage(R"(
      - name: Rig
        prefab: LevelRig
        children: [{name: UIRoot, components: {ScreenRoot: {ReparentObjects: [Stray], ReparentTargets: [Hud]}}}]
      - {name: Stray, components: {LayoutElement: {Width: 20, Height: 10}}})");
    stage.Step();
    // Half of Stray's 20 x 10 in from the root's corner: -384 + 10 and 512 - 5.
    EXPECT_TRUE(Near(stage.PositionOf("Hud/Stray"), {-374, 507, 0}));
}

TEST(ScreenRoot, SetsThePickRadiusByDeviceAndZoom) {
    for (const auto& [screenWidth, pixels] : {std::pair{768, 16.0f}, {576, 32.0f}}) {
        Stage stage(SceneWithUI("[]"), {.screenWidth = screenWidth});
        stage.Step(2);
        const NavManager& navigation = stage.Get<NavManager>("Rig");
        EXPECT_NEAR(navigation.PickRadius, pixels * Camera::Main()->OrthographicSize / 512, 1e-4);

        stage.Get<CameraController>("MainCamera").ZoomInAt(0);
        stage.Step(3);
        EXPECT_EQ(navigation.PickRadius, 0);
    }
}

TEST(Layout, SizesAndAnchorsElementsInTheirParents) {
    Stage stage(SceneWithUI(R"([
      {name: Frame, position: [0, 0, 7],
       components: {LayoutElement: {Width: 200, Height: 100, HorizontalAnchor: Center, VerticalAnchor: Center, Alpha: 0.5}},
       children: [
        {name: Wide, components: {LayoutElement: {WidthMode: Stretch, Height: 10, MarginLeft: 10, MarginRight: 20}}},
        {name: Snug,
         components: {LayoutElement: {WidthMode: FitContent, HeightMode: FitContent, HorizontalAnchor: Right,
                                      VerticalAnchor: Bottom, MarginRight: 4, MarginBottom: 6, Alpha: 0.5}},
         children: [
          {name: Probe, components: {Probe: {}}},
          {name: Inner, components: {LayoutElement: {Width: 40, Height: 5, MarginLeft: 3, MarginRight: 7,
                                                     HorizontalAnchor: Center}}}]}]}])"),
                kWithProbe);
    stage.Step();

    // Frame spans -100 to 100 across and -50 to 50 up. Wide gets 200 - 10 - 20 = 170; its centre
    // is at -100 + 10 + 85 = -5 and 50 - 5 = 45. The 7 is Frame's own depth, which the children
    // share.
    EXPECT_EQ(stage.Get<LayoutElement>("Wide").Width, 170);
    EXPECT_TRUE(Near(stage.PositionOf("Wide"), {-5, 45, 7}));
    EXPECT_EQ(stage.Get<LayoutElement>("Snug").Width, 50);   // the child with its margins
    EXPECT_EQ(stage.Get<LayoutElement>("Snug").Height, 20);  // the visual
    // Margins count inwards from the anchored edges: 100 - 4 - 25 = 71 and -50 + 6 + 10 = -34.
    // Inner's margins widen Snug but do not shift a centred child, so Inner has the same x.
    EXPECT_TRUE(Near(stage.PositionOf("Snug"), {71, -34, 7}));
    EXPECT_TRUE(Near(stage.PositionOf("Inner"), {71, -26.5f, 7}));
    EXPECT_EQ(stage.Get<Probe>("Probe").alpha, 0.25f);
}

TEST(Layout, AChildThatKeepsItsPlaceIsNotCarriedOffByItsParent) {
    Stage stage(SceneWithUI(R"([
      {name: Corner, components: {LayoutElement: {Width: 384, Height: 512}},
       children: [{name: Middle, components: {LayoutElement: {HorizontalAnchor: Right, VerticalAnchor: Bottom}}}]}])"));
    stage.Step();
    // Corner's centre goes to (-192, 256), which puts its bottom right corner on the origin.
    // Middle must end there although its parent has moved.
    EXPECT_TRUE(Near(stage.PositionOf("Middle"), {0, 0, 0}));
}

TEST(Layout, RunsAgainOnlyWhileAClipPlaysAndOnceAfter) {
    Stage stage(SceneWithUI(R"([
      {name: Slider, children: [{name: Probe, components: {Probe: {}}}],
       components: {LayoutElement: {}, Animation: {PlayAutomatically: false,
                    Clip: {name: Slide, curves: {.: {LayoutElement.MarginLeft: {0: 0, 0.5: 84}}}}}}}])"),
                kWithProbe);
    Settle(stage);
    Probe& probe = stage.Get<Probe>("Probe");
    // Drops the passes made while the scene started, so that the steps below count those of an
    // idle tree.
    probe.layouts = 0;
    stage.Step(10);
    EXPECT_EQ(probe.layouts, 0);

    stage.Get<Animation>("Slider").Play();
    stage.Wait(1);
    // Half a second of clip at sixty steps a second makes about 30 passes, and one more follows
    // its end.
    EXPECT_NEAR(probe.layouts, 31, 1);
    EXPECT_EQ(stage.PositionOf("Slider").x, -300);
}

TEST(Layout, ATreeThatCannotResolveIsReportedOnceAndTheRestIsLaidOut) {
    Stage stage(SceneWithUI(R"([
      {name: Hen, components: {LayoutElement: {WidthMode: FitContent}},
       children: [{name: Egg, components: {LayoutElement: {WidthMode: Stretch}}}]},
      {name: Fine, components: {LayoutElement: {}},
       children: [{name: Spare, components: {Probe: {}}}, {name: Probe, components: {Probe: {}}}]}])"),
                kWithProbe);
    Settle(stage);
    // Hen takes its width from Egg, and Egg takes its own from Hen, so neither can be settled. One
    // message is expected although six seconds have passed.
    EXPECT_EQ(stage.CountLogged("layout of Hen"), 1);
    EXPECT_TRUE(stage.TakeError("layout of Hen"));
    EXPECT_TRUE(stage.TakeError("Probe replaces Spare"));
    EXPECT_TRUE(Near(stage.PositionOf("Fine"), {-384, 512, 0}));

    const int layouts = stage.Get<Probe>("Probe").layouts;
    stage.Step(5);
    EXPECT_EQ(stage.Get<Probe>("Probe").layouts, layouts);
}

TEST(RowLayout, SharesItsWidthAndPlacesTheChildrenAnew) {
    Stage stage(SceneWithUI(R"([
      {name: Empty, components: {RowLayout: {Width: 640}}},
      {name: Row, components: {RowLayout: {Width: 640, HorizontalAnchor: Center}}, children: [
        {name: A, components: {LayoutElement: {}}},
        {name: B, components: {LayoutElement: {HorizontalAnchor: Center}}},
        {name: C, components: {LayoutElement: {HorizontalAnchor: Right}}}]}])"));
    stage.Step();
    // 640 / 3 is rounded down to 213. A and C lie against the row's ends, 320 - 106.5 = 213.5 from
    // its middle, so the spare unit falls into the gaps.
    EXPECT_EQ(stage.Get<LayoutElement>("B").Width, 213);
    EXPECT_EQ(stage.PositionOf("A").x, -213.5f);
    EXPECT_EQ(stage.PositionOf("C").x, 213.5f);
}

TEST(EdgeAnchor, SlidesOverAnEdgeOnlyWithAnAnimation) {
    Stage stage(SceneWithUI("[{name: Bar, components: {LayoutElement: {Height: 100}}}]",
                            R"({name: Idle, components: {EdgeAnchor: {Element: Bar, Edge: TopIn}}},
                               {name: Driven, components: {EdgeAnchor: {Element: Bar, Fraction: 0.25}, Animation: {}}})"));
    Settle(stage);
    // At rest against the top, 512 - 50. Idle asks for TopIn but has no Animation, so the bar
    // stays there.
    EXPECT_EQ(stage.PositionOf("Bar").y, 462);

    using enum EdgeAnchorKind;
    // Just past the top edge the bar's centre is at 562, at rest it is at 462. A quarter of the
    // way, coming in gives 562 - 25 = 537 and going out 462 + 25 = 487; the bottom mirrors both.
    for (const auto& [edge, y] : {std::pair{TopIn, 537}, {TopOut, 487}, {BottomIn, -537}, {BottomOut, -487}}) {
        stage.Get<EdgeAnchor>("Driven").Edge = edge;
        stage.Step();
        EXPECT_EQ(stage.PositionOf("Bar").y, y) << EnumName(edge);
    }
}

TEST(ButtonBinding, ReportsMissingPartsAndTestsOpacityBelowTheRoot) {
    Stage stage(SceneWithUI(R"([{name: Outer, components: {LayoutElement: {}},
                                 children: [{name: Inner, components: {LayoutElement: {}, ButtonBinding: {}}}]}])"));
    EXPECT_TRUE(stage.TakeError("Inner has no TouchButton"));
    const Ref<LayoutElement> inner = stage.Get<ButtonBinding>("Inner").Element;
    ScreenRoot::Find()->Alpha = 0;
    // The root's own alpha does not count, whereas an ancestor below it at 0.99 is enough for
    // false.
    EXPECT_TRUE(ButtonBinding::IsFullyOpaque(inner));
    stage.Get<LayoutElement>("Outer").Alpha = 0.99f;
    EXPECT_FALSE(ButtonBinding::IsFullyOpaque(inner));
}

}  // namespace
