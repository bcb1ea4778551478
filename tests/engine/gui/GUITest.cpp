/*
 * Drives GUI code with simulated fingers. Each test puts its GUI calls into draw, which the script
 * runs from OnGUI, then steps, taps or drags and checks the resulting rectangles, clicks or
 * pixels. draw must be set before OnGUI runs, since calling an empty std::function throws. GUI
 * coordinates count down from the top, finger and image coordinates up from the bottom, hence the
 * 1024 - y.
 */
#include <gmock/gmock.h>

#include "engine/core/types/TypeRegistry.h"
#include "engine/graphics/Graphics.h"
#include "engine/graphics/assets/Texture.h"
#include "engine/gui/GUILayout.h"
#include "engine/input/Input.h"
#include "host/gl/Offscreen.h"
#include "tests/support/Stage.h"

using namespace engine;
using testing::ElementsAre;

namespace {

class GUIScript : public Behaviour {
public:
    static void Describe(TypeBuilder<GUIScript>& type) { type.Base<Behaviour>(); }

    std::function<void()> draw;
    int framesTouched = 0;

    void OnGUI() override { draw(); }
    // Asks for the release too, so that even the end of a tap counts as having reached the game.
    void Update() override { framesTouched += Input::TouchCount() > 0 || Input::GetMouseButtonUp(MouseButton::Left); }
};

class GUITest : public testing::Test {
protected:
    /// From the GUI's pixels to a finger's.
    static Vector2 At(float x, float y) { return {x, 1024 - y}; }

    // Must stay declared before script, whose initializer looks the component up in this stage.
    test::Stage stage{"[{name: Panel, components: {GUIScript: {}}}]",
                      {.registerTypes = [](TypeRegistry& types) { types.Add<GUIScript>(); }}};
    GUIScript& script = stage.Get<GUIScript>("Panel");
    std::vector<int> clicked;
};

TEST_F(GUITest, FlexibleSpacesShareWhatIsLeftAlongTheirOwnGroup) {
    Rect centred, last;
    script.draw = [&] {
        GUILayout::BeginArea({100, 200, 200, 240});
        GUILayout::Space(20);
        GUILayout::FlexibleSpace();
        GUILayout::BeginHorizontal();
        GUILayout::FlexibleSpace();
        centred = GUILayout::GetRect(160, 30);
        GUILayout::FlexibleSpace();
        GUILayout::EndHorizontal();
        GUILayout::FlexibleSpace();
        last = GUILayout::GetRect(50, 10);
        GUILayout::EndArea();
    };
    stage.Step();
    // Downwards, 240 - 20 - 30 - 10 leaves 180, which is 90 for each of the area's own two spaces:
    // y = 200 + 20 + 90. Across, 200 - 160 leaves 20 on either side.
    EXPECT_EQ(centred, (Rect{120, 310, 160, 30}));
    EXPECT_EQ(last, (Rect{100, 430, 50, 10}));
}

TEST_F(GUITest, OnlyTheFirstButtonUnderThePressClicksAndOnlyIfReleasedOnIt) {
    script.draw = [&] {
        if (GUI::Button({0, 0, 100, 100}, "First")) clicked.push_back(1);
        if (GUI::Button({50, 0, 150, 100}, "Second")) clicked.push_back(2);
    };
    // x = 75 lies on both buttons and the one drawn first takes it. The drags click nothing: one
    // ends on another button, the other starts on none.
    stage.Tap(At(75, 50));
    stage.Tap(At(150, 50));
    stage.Drag(At(25, 50), At(150, 50), 3, 0);
    stage.Drag(At(300, 50), At(150, 50), 3, 0);
    EXPECT_THAT(clicked, ElementsAre(1, 2));
}

TEST_F(GUITest, AScrollViewFollowsItsBarAndHidesWhatIsOutsideIt) {
    Vector2 position;
    bool expanded = false;
    script.draw = [&] {
        GUILayout::BeginArea({0, 0, 400, 400});
        if (GUILayout::Button("List", {.height = 96})) expanded = true;  // changes the layout in mid-call
        if (expanded) {
            position = GUILayout::BeginScrollView(position, 70);
            for (int i = 0; i < 10; ++i) {
                if (GUILayout::Button("Item", {.height = 96})) clicked.push_back(i);
            }
            GUILayout::EndScrollView();
        }
        GUILayout::EndArea();
    };
    stage.Tap(At(200, 50));
    stage.Tap(At(200, 250));
    // This is below the area, where an item of the list continues unseen; it must not click.
    stage.Tap(At(200, 450));
    stage.Drag(At(370, 120), At(370, 600), 5, 0);
    // The numbers fit 100 pixels per button with its gap: the view shows 300 of 1000, so the bar
    // ends at 700. The next tap is 250 into the view, thus 950 into the content, which is item 9.
    EXPECT_EQ(position.y, 700);
    stage.Tap(At(200, 350));
    EXPECT_THAT(clicked, ElementsAre(1, 9));
}

TEST_F(GUITest, DrawsFromTheTopLeftTintedAndClippedToTheScrollView) {
    host::EnableOffscreenDrawing();
    script.draw = [&] {
        GUI::Fill({0, 0, 768, 1024}, Color::Blue());
        GUILayout::BeginArea({0, 0, 400, 200});
        GUILayout::BeginScrollView({}, 70);
        GUI::SetTint(Color::Red());
        // White times the red tint gives red. The rectangle is 500 tall but is cut at 200, so blue
        // remains at 210.
        GUI::Fill(GUILayout::GetRect(100, 500), Color::White());
        GUILayout::EndScrollView();
        GUILayout::EndArea();
    };
    stage.Step();
    const Image screen = Graphics::ReadScreen();
    EXPECT_EQ(screen.At(50, 1024 - 190), Color::Red());
    EXPECT_EQ(screen.At(50, 1024 - 210), Color::Blue());
}

TEST_F(GUITest, AModalPanelKeepsEvenItsClosingTapFromTheGame) {
    bool open = true;
    script.draw = [&] {
        if (!open) return;
        GUI::CaptureInput();
        if (GUI::Button({0, 0, 100, 100}, "Close")) open = false;
    };
    // Lets the panel capture the input before the first finger comes down.
    stage.Step();
    stage.Tap(At(300, 300));
    stage.Tap(At(50, 50));
    stage.Step(2);
    EXPECT_FALSE(open);
    EXPECT_EQ(script.framesTouched, 0);
    stage.Tap(At(300, 300));
    EXPECT_GT(script.framesTouched, 0);
}

}  // namespace
