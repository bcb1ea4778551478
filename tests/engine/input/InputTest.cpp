/*
 * Posts raw finger, mouse and key events, runs frames and checks what Input reports in each of
 * them; the camera tests then check projection and the choice of the main camera. Events take
 * effect in the next frame, and a press and release of the same finger, button or key are never
 * merged into one frame. Order therefore matters: post first, then step, then read.
 */
#include <gtest/gtest.h>

#include "engine/input/Camera.h"
#include "engine/input/Input.h"
#include "tests/support/Near.h"
#include "tests/support/Stage.h"

namespace engine {
namespace {

using test::Near;
using test::Stage;

std::string DescribeTouches() {
    std::string text;
    for (const Touch& touch : Input::Touches())
        text += Format("{} {} at {};", touch.FingerId, touch.Phase, touch.Position.x);
    return text;
}

TEST(Input, AFingerGoesThroughItsPhases) {
    Stage stage;
    // Each row holds the events posted before one frame and the touches seen in it. A finger that
    // was never put down is ignored, a move to the same place counts as stationary, and a
    // cancelled touch keeps its last place. An ended or cancelled touch is listed for one frame
    // and then gone.
    const std::pair<std::vector<InputEvent>, std::string> frames[] = {
        {{InputEvent::FingerMove(3, {1, 0}), InputEvent::FingerUp(3, {1, 0})}, ""},
        {{InputEvent::FingerDown(3, {10, 0})}, "3 Began at 10;"},
        {{InputEvent::FingerMove(3, {10, 0}), InputEvent::FingerDown(1, {50, 0})}, "3 Stationary at 10;1 Began at 50;"},
        {{InputEvent::FingerMove(3, {20, 0}), InputEvent::FingerCancel(1)}, "3 Moved at 20;1 Canceled at 50;"},
        {{InputEvent::FingerUp(3, {25, 0})}, "3 Ended at 25;"},
        {{}, ""},
    };
    for (const auto& [events, expected] : frames) {
        for (const InputEvent& event : events) Input::Post(event);
        stage.Step();
        EXPECT_EQ(DescribeTouches(), expected);
    }
}

TEST(Input, PressesAndReleasesWithinOneFrameAreSpreadOverTheNext) {
    Stage stage;
    for (float x : {10.0f, 30.0f}) {
        Input::Post(InputEvent::FingerDown(0, {x, 0}));
        Input::Post(InputEvent::FingerUp(0, {x + 1, 0}));
    }
    // The four events use the same finger, so each waits for a frame of its own; none is lost, and
    // the fifth frame is empty.
    for (const char* expected : {"0 Began at 10;", "0 Ended at 11;", "0 Began at 30;", "0 Ended at 31;", ""}) {
        stage.Step();
        EXPECT_EQ(DescribeTouches(), expected);
    }

    for (const InputEvent& event :
         {InputEvent::MouseDown(MouseButton::Right, {5, 5}), InputEvent::MouseUp(MouseButton::Right, {9, 9}),
          InputEvent::KeyDown(KeyCode::Escape), InputEvent::KeyUp(KeyCode::Escape)}) {
        Input::Post(event);
    }
    stage.Step();
    EXPECT_TRUE(Input::GetMouseButtonDown(MouseButton::Right) && Input::GetKeyDown(KeyCode::Escape));
    // The position waits along with the release: 9 must not show while the button is only just
    // down.
    EXPECT_EQ(Input::MousePosition().x, 5);
    stage.Step();
    EXPECT_TRUE(Input::GetMouseButtonUp(MouseButton::Right) && Input::GetKeyUp(KeyCode::Escape));
    EXPECT_FALSE(Input::GetMouseButton(MouseButton::Right) || Input::GetKey(KeyCode::Escape));
}

TEST(Input, OnlyTheFirstFingerIsTheMouse) {
    Stage stage;
    stage.Press({10, 10}, 0);
    stage.Press({90, 90}, 1);
    EXPECT_TRUE(Input::GetMouseButton(MouseButton::Left));
    stage.Release({20, 20}, 0);
    EXPECT_TRUE(Input::GetMouseButtonUp(MouseButton::Left));
    stage.Move({80, 80}, 1);
    EXPECT_FALSE(Input::GetMouseButton(MouseButton::Left));
    // The second finger is still down but does not take over as the mouse, which stays where the
    // first one left.
    EXPECT_EQ(Input::MousePosition().x, 20);
}

TEST(Camera, ConvertsBetweenTheWorldAndTheScreen) {
    Stage stage(R"(
      - {name: Flat, position: [0, 0, -10], scale: [3, 3, 3], components: {Camera: {OrthographicSize: 4}}}
      - {name: Deep, rotation: [0, 90, 0], components: {Camera: {Orthographic: false, FieldOfView: 90}}})");
    // The screen is 768 by 1024. Flat shows 4 units in 512 pixels, 128 each, so x = 3 lands at 384
    // + 384 = 768; its scale of 3 must not count. Deep looks along +x: at depth 8 its half height
    // is 8 units, 64 pixels each, so z = 6, to its left, lands at 384 - 384 = 0.
    const struct {
        const char* camera;
        Vector3 world;
        Vector3 screen;
    } cases[] = {
        {"Flat", {0, 0, 0}, {384, 512, 10}}, {"Flat", {3, -4, 5}, {768, 0, 15}}, {"Deep", {8, 4, 6}, {0, 768, 8}}};
    for (const auto& [name, world, screen] : cases) {
        const Camera& camera = stage.Get<Camera>(name);
        EXPECT_TRUE(Near(camera.WorldToScreenPoint(world), screen));
        EXPECT_TRUE(Near(camera.ScreenToWorldPoint(screen), world));
        const Ray ray = camera.ScreenPointToRay(screen);
        // This holds only if the ray passes through the point and its direction has length one.
        EXPECT_TRUE(Near(ray.GetPoint(Vector3::Distance(ray.origin, world)), world));
    }
}

TEST(Camera, TheMainOneIsTheFirstTaggedOneThatIsOnAndAllAreListedByDepth) {
    Stage stage(R"(
      - {name: Overlay, components: {Camera: {Depth: 5}}}
      - {name: First, tag: MainCamera, components: {Camera: {}}}
      - {name: Second, tag: MainCamera, components: {Camera: {}}})");
    std::vector<Ref<Camera>> all;
    Camera::GetAll(all);
    ASSERT_EQ(all.size(), 3U);
    // Overlay comes first in the scene but last by depth; equal depths keep the scene's order.
    EXPECT_EQ(Format("{} {} {}", all[0], all[1], all[2]), "First Second Overlay");

    EXPECT_EQ(Camera::Main()->GetName(), "First");
    stage.Find("First").SetActive(false);
    EXPECT_EQ(Camera::Main()->GetName(), "Second");
    // A disabled component rules a camera out just as an inactive object does. Overlay is still
    // on, but without the tag it cannot step in.
    Camera::Main()->SetEnabled(false);
    EXPECT_FALSE(Camera::Main());
}

}  // namespace
}  // namespace engine
