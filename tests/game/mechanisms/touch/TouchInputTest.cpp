/*
 * Feeds fingers, mouse events and replayed records to the TouchInputManager and checks which
 * target hears of them, in what order and with what tap count. A touch starts as a tap on the
 * nearest target and may turn into a drag, which goes to a target behind it or to the camera. The
 * fixture puts two TouchProbes on one line of sight, and each test reads their Events. Load has to
 * come first, as the probes and the manager are looked up in the loaded scene.
 */
#include <gmock/gmock.h>

#include "engine/core/types/TypeRegistry.h"
#include "engine/input/Input.h"
#include "game/flow/level/LevelController.h"
#include "game/mechanisms/touch/TouchInputManager.h"
#include "game/mechanisms/touch/TouchTarget.h"
#include "game/presentation/camera/CameraController.h"
#include "tests/support/Stage.h"

namespace game {
namespace {

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

/// Notes what it is told, with the touch's tap count.
class TouchProbe : public TouchTarget {
public:
    // The scene text sets fields by the names described here; AcceptsDrags and YieldsOnDrag come
    // with the base. Distance and Events are left out because tests reach them in code.
    static void Describe(TypeBuilder<TouchProbe>& type) {
        type.Base<TouchTarget>();
        type.Field("Overrides", &TouchProbe::Overrides);
        type.Field("LocksOnRelease", &TouchProbe::LocksOnRelease);
    }

    bool Overrides = false;
    bool LocksOnRelease = false;
    float Distance = 0;
    std::vector<std::string> Events;

    bool get_OverridesScreenTargets() override { return Overrides; }
    float GetPickDistance(const TouchRecord&, const Ray&) override { return Distance; }
    void OnTouchBegan(const TouchRecord& touch) override { Note("began", touch); }
    void OnTouchCancelled(const TouchRecord& touch) override { Note("cancelled", touch); }
    void OnTap(const TouchRecord& touch) override { Note("tap", touch); }
    void OnTouchEnded(const TouchRecord& touch) override {
        Note("ended", touch);
        // Raised from inside the callback, so the lock comes while the release is still being
        // handled.
        if (LocksOnRelease) LevelController::Hub(LevelEventKind::InputLocked).Raise();
    }

private:
    // Gives entries such as "began 1". In these tests a count of 0 marks a touch that has become a
    // drag or a hold.
    void Note(const char* event, const TouchRecord& touch) { Events.push_back(Format("{} {}", event, touch.TapCount)); }
};

// The middle of a screen 768 wide and 1024 high.
constexpr Vector2 kMiddle{384, 512};

/// Under the middle of the screen lie a button, and behind it a handle.
class TouchInput : public testing::Test {
protected:
    void Load(std::string_view more = "") {
        // The scene is an argument of Format and not its pattern, so its braces stay single.
        // Button is offset from Handle by -2 times the viewing direction (1, -1, 1), which puts
        // both on the same pixel with Button nearer.
        stage.Load(Format("{}{}", R"(
          - {name: Rig, prefab: LevelRig}
          - {name: Button, position: [-2, 2, -2], components: {SphereCollider: {}, TouchProbe: {}}}
          - {name: Handle, components: {SphereCollider: {}, TouchProbe: {AcceptsDrags: true, YieldsOnDrag: false}}}
          )",
                          more));
        stage.Step();
    }
    TouchProbe& Probe(std::string_view name) { return stage.Get<TouchProbe>(name); }
    TouchInputManager& Manager() { return stage.Get<TouchInputManager>("MainCamera"); }
    std::size_t CameraTouches() { return stage.Get<CameraController>("MainCamera").Touches.size(); }

    // Start and current position are equal, so a replayed touch has not moved, and only its phase
    // and tap count tell the manager what it was.
    void Inject(TouchPhase phase, int tapCount) {
        TouchRecord entry(0);
        entry.Phase = phase;
        entry.TapCount = tapCount;
        entry.Position = entry.StartPosition = kMiddle;
        Manager().InjectRecord(entry);
    }

    // The probe type is registered with the stage's options, before Load names it as a component.
    test::Stage stage{test::StageOptions{.registerTypes = [](TypeRegistry& types) { types.Add<TouchProbe>(); }}};
};

TEST_F(TouchInput, SingleTapIsConfirmedOnlyAfterTheHoldTime) {
    Load();
    stage.Tap(kMiddle);
    // After 29 frames a second tap could still follow, so the button has heard only of the press
    // and the release.
    stage.Step(29);
    EXPECT_THAT(Probe("Button").Events, ElementsAre("began 1", "ended 1"));
    stage.Wait(1);
    EXPECT_THAT(Probe("Button").Events, ElementsAre("began 1", "ended 1", "tap 1"));
    EXPECT_THAT(Probe("Handle").Events, IsEmpty());
}

TEST_F(TouchInput, SecondTapIsCountedAndPassesSingleTapTargets) {
    Load();
    // Handle now accepts more than single taps, while Button keeps its default. The second tap
    // therefore goes past Button, and Button's first tap is never confirmed.
    Probe("Handle").SingleTapOnly = false;
    stage.Tap(kMiddle);
    stage.Wait(0.3f);
    stage.Tap(kMiddle + Vector2{10, 0});
    stage.Wait(1);
    EXPECT_THAT(Probe("Button").Events, ElementsAre("began 1", "ended 1"));
    EXPECT_THAT(Probe("Handle").Events, ElementsAre("began 2", "ended 2"));
}

TEST_F(TouchInput, TapBecomesADragByTimeDistanceOrSpeed) {
    Load();
    // 1024 pixels over a view 24.6 units high make about 41.6 pixels for a unit. The test then
    // sets 32 to get round numbers for its cases.
    EXPECT_NEAR(Manager().DragThreshold, 1024 / 24.6f, 0.01f) << "one world unit";
    Manager().DragThreshold = 32;

    // Held still, a touch is a drag after 31 frames but not after 29. By distance, 33 pixels
    // exceed the threshold and 32 do not. By speed, 20 pixels make a drag after 8 frames, while 7
    // are too few and by 10 the movement is too slow.
    const struct {
        int frames;
        float pixels;
        bool isDrag;
    } cases[] = {{29, 0, false}, {31, 0, true}, {2, 32, false}, {2, 33, true},
                 {7, 20, false}, {8, 20, true}, {10, 20, false}};
    for (const auto& [frames, pixels, isDrag] : cases) {
        SCOPED_TRACE(Format("{} pixels after {} frames", pixels, frames));
        Probe("Button").Events.clear();
        Probe("Handle").Events.clear();
        stage.Press(kMiddle);
        stage.Step(frames - 1);
        stage.Move(kMiddle + Vector2{pixels, 0});
        stage.Release(kMiddle + Vector2{pixels, 0});
        if (isDrag) {
            // Button gets neither an end nor a cancel when the drag passes to Handle.
            EXPECT_THAT(Probe("Button").Events, ElementsAre("began 1"));
            EXPECT_THAT(Probe("Handle").Events, ElementsAre("began 0", "ended 0"));
        } else {
            EXPECT_THAT(Probe("Button").Events, ElementsAre("began 1", "ended 1"));
        }
        // Lets the tap run out, so that the next press is not counted as its second.
        stage.Wait(1);
    }
}

TEST_F(TouchInput, WallHidesWhatIsBehindIt) {
    // Wall lies halfway between Button and Handle and has a collider but no touch target. After
    // the hold time the touch cannot pass through it and goes to the camera instead.
    Load("- {name: Wall, position: [-1, 1, -1], components: {SphereCollider: {}}}");
    stage.Press(kMiddle);
    stage.Wait(0.6f);
    EXPECT_THAT(Probe("Button").Events, ElementsAre("began 1"));
    EXPECT_THAT(Probe("Handle").Events, IsEmpty());
    EXPECT_EQ(CameraTouches(), 1U);
}

TEST_F(TouchInput, ScreenTargetLosesOnlyToANearerHitThatOverridesIt) {
    Load("- {name: Screen, components: {TouchProbe: {}}}");
    // Screen has no collider, so it can be picked only through this registration.
    Manager().RegisterScreenTarget(Probe("Screen"));

    // Button wins only with its override set and its hit nearer than the screen target's distance:
    // at 100 it does, at 5 it is the farther one.
    const struct {
        float distance;
        bool overrides;
        const char* winner;
    } cases[] = {{100, false, "Screen"}, {100, true, "Button"}, {5, true, "Screen"}};
    for (const auto& [distance, overrides, winner] : cases) {
        Probe("Screen").Distance = distance;
        Probe("Button").Overrides = overrides;
        stage.Tap(kMiddle);
        EXPECT_EQ(Manager().LastEnded->Target->GetName(), winner) << distance;
        stage.Wait(1);
    }
}

TEST_F(TouchInput, SecondFingerHandsBothToTheCamera) {
    Load();
    stage.Press(kMiddle);
    EXPECT_TRUE(Manager().get_IndicatorVisible());
    EXPECT_LT(Vector2::Distance(stage.ScreenPointOf("TouchIndicator"), kMiddle), 0.1f);

    // The second finger takes the first away from Button, which is told of a cancel, and the
    // indicator goes with it.
    stage.Press(kMiddle + Vector2{5, 0}, 1);
    EXPECT_THAT(Probe("Button").Events, ElementsAre("began 1", "cancelled 1"));
    EXPECT_EQ(CameraTouches(), 2U);
    EXPECT_FALSE(Manager().get_IndicatorVisible());
}

TEST_F(TouchInput, LockingCancelsTouchesAndIgnoresThoseBegunMeanwhile) {
    Load();
    stage.Press(kMiddle);
    LevelController::Hub(LevelEventKind::InputLocked).Raise();
    // Under the lock neither this release nor the new press reaches Button, and waiting brings no
    // tap.
    stage.Release(kMiddle);
    stage.Press(kMiddle);
    stage.Wait(1);
    EXPECT_THAT(Probe("Button").Events, ElementsAre("began 1", "cancelled 1"));

    LevelController::Hub(LevelEventKind::InputUnlocked).Raise();
    // This finger went down during the lock, so its release adds no "ended"; the tap is the one
    // new entry after unlocking.
    stage.Release(kMiddle);
    EXPECT_THAT(Probe("Button").Events, ElementsAre("began 1", "cancelled 1", "tap 1"));
}

TEST_F(TouchInput, TargetThatLocksInputOnReleaseLeavesNoFingerDown) {
    Load();
    Probe("Button").LocksOnRelease = true;
    stage.Press(kMiddle);
    // The release is only posted, so it is handled along with the press that follows. Button locks
    // input on that release, and the new finger must not be left among the touches.
    Input::Post(InputEvent::FingerUp(0, kMiddle));
    stage.Press({100, 100}, 1);
    EXPECT_THAT(Probe("Button").Events, ElementsAre("began 1", "ended 1"));
    EXPECT_THAT(Manager().Touches, IsEmpty());
}

TEST_F(TouchInput, MouseMustGoDownOnTheScreenButMayComeUpAnywhere) {
    Load();
    // Posts one event, runs a frame and tells whether the mouse now counts as a finger.
    const auto mouse = [&](InputEvent event) {
        Input::Post(event);
        stage.Step();
        return Manager().Touches.contains(TouchInputManager::MouseFingerId);
    };
    // x 769 is just off the right edge, so no touch begins and the release after it has nothing to
    // end.
    EXPECT_FALSE(mouse(InputEvent::MouseDown(MouseButton::Left, {769, 10})));
    EXPECT_FALSE(mouse(InputEvent::MouseUp(MouseButton::Left, kMiddle)));
    EXPECT_TRUE(mouse(InputEvent::MouseDown(MouseButton::Left, kMiddle)));
    // Leaving the screen keeps the touch alive. The long way from 384 to -50 makes it a drag, so
    // Handle hears of it.
    EXPECT_TRUE(mouse(InputEvent::MouseMove({-50, 10})));
    EXPECT_FALSE(mouse(InputEvent::MouseUp(MouseButton::Left, {-50, 10})));
    EXPECT_THAT(Probe("Handle").Events, ElementsAre("began 0", "ended 0"));
}

TEST_F(TouchInput, ReplayedHoldReachesTheHandle) {
    Load();
    Inject(TouchPhase::Began, 1);
    // No time passes and nothing moves; the count of 0 alone tells that the touch had become a
    // hold, and Handle gets a beginning before its end.
    Inject(TouchPhase::Ended, 0);
    EXPECT_THAT(Probe("Button").Events, ElementsAre("began 1"));
    EXPECT_THAT(Probe("Handle").Events, ElementsAre("began 0", "ended 0"));
}

TEST_F(TouchInput, ReplayedCancelLiftsTheFingerOnce) {
    Load();
    Inject(TouchPhase::Began, 1);
    // A finger that is already down cannot begin again, whereas a second cancel is ignored.
    EXPECT_THROW(Inject(TouchPhase::Began, 1), InvalidOperationError);
    Inject(TouchPhase::Canceled, 1);
    Inject(TouchPhase::Canceled, 1);
    EXPECT_THAT(Probe("Button").Events, ElementsAre("began 1", "cancelled 1"));
    EXPECT_THAT(Manager().Touches, IsEmpty());
}

}  // namespace
}  // namespace game
