/*
 * Checks that the program can open a window or explain why not, and that pointer positions in a
 * window become screen positions. PointerMapper collects window events, and the next step of the
 * Stage makes them visible through Input. Window y runs down and screen y runs up.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>

#include "engine/core/text/Text.h"
#include "engine/input/Input.h"
#include "host/window/PointerMapper.h"
#include "tests/support/Paths.h"
#include "tests/support/Stage.h"

namespace {

using namespace engine;
using Action = InputEvent::Action;

TEST(Window, OpensWhereItCanAndOtherwisePointsToHeadless) {
    const test::TemporaryFolder data;
    const auto run = [&](std::string_view driver) {
        // Closing the window unloads Mesa's driver, whose few static blocks then look like a leak.
        const std::string command = Format(
            "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER ASAN_OPTIONS=detect_leaks=0 {} '{}' --data '{}' "
            "--scene Gallery --frames 2 "
            "2>'{}/errors'",
            driver, test::ProgramPath(), data.Path(), data.Path());
        const int status = std::system(command.c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    };
    EXPECT_EQ(run("SDL_VIDEODRIVER=offscreen"), 0) << data.Read("errors");
    EXPECT_EQ(run(""), 1);
    const std::string errors = data.Read("errors");
    EXPECT_TRUE(Text::Contains(errors, "--headless")) << errors;
    EXPECT_EQ(Text::Split(Text::Trim(errors), '\n').size(), 1U) << errors;
}

TEST(PointerMapper, UndoesTheLetterbox) {
    struct Case {
        Vector2 window, point, onScreen;
    };
    // The screen is 768 x 1024. In the second case the scale is 0.5 and each bar is (1000 - 384) /
    // 2 = 308 wide, so 50 pixels into the picture become 100. In the third, the bars are (1000 -
    // 512) / 2 = 244 high.
    const Case cases[] = {
        {{768, 1024}, {100, 24}, {100, 1000}},
        {{1000, 512}, {308 + 50, 512}, {100, 0}},  // half size, with bars at the sides
        {{384, 1000}, {384, 244}, {768, 1024}},    // and with bars above and below
    };
    test::Stage stage;
    for (const auto& [window, point, onScreen] : cases) {
        host::PointerMapper pointer;
        pointer.SetWindowSize(window);
        pointer.MouseMove(point);
        stage.Step();
        EXPECT_EQ(Input::MousePosition(), onScreen);
    }
}

TEST(PointerMapper, APinchIsTwoMirroredFingersBesideRealOnes) {
    test::Stage stage;
    host::PointerMapper pointer;
    pointer.SetWindowSize({768, 1024});
    // The finger's number does not fit into 32 bits and must not upset the touches beside it.
    pointer.Finger(Action::Down, 9'000'000'000, {10, 10});
    pointer.MouseDown(MouseButton::Left, {300, 500}, true);
    stage.Step();
    pointer.MouseMove({100, 24});
    stage.Step();
    ASSERT_EQ(Input::TouchCount(), 3);
    EXPECT_EQ(Input::Touches()[1].Position, (Vector2{100, 1000}));
    // The second finger mirrors the first through the centre: (768 - 100, 1024 - 1000).
    EXPECT_EQ(Input::Touches()[2].Position, (Vector2{668, 24}));

    pointer.MouseUp(MouseButton::Left, {100, 24});
    stage.Step(2);
    EXPECT_EQ(Input::TouchCount(), 1);
}

}  // namespace
