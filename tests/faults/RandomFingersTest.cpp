/*
 * Plays the project's scenes with random touches and then checks that nothing is left hanging. A
 * round opens a scene on a new stage, lets a Monkey act for about 3000 frames, and looks for open
 * moves, held handles, remaining touches and numbers that are no longer finite. One seed drives
 * both stage and Monkey, so a failed round can be repeated from the seed in its trace.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "engine/input/Camera.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/scene/content/Project.h"
#include "game/flow/level/LevelController.h"
#include "game/mechanisms/handles/DragHandle.h"
#include "game/mechanisms/touch/TouchInputManager.h"
#include "game/navigation/NavManager.h"
#include "game/navigation/brushes/NavBrushComponent.h"
#include "tests/faults/Amount.h"
#include "tests/support/Stage.h"

namespace test {
namespace {

using namespace engine;
using namespace game;

/// Taps, drags, pinches, cancels and pauses, mostly aimed at things that answer.
class Monkey {
public:
    Monkey(Stage& stage, unsigned seed) : stage_(stage), random_(seed) {}

    void Act() {
        // Out of 20: 8 taps on brushes, 2 on touch targets, 7 drags with one finger, 2 with two or
        // three, and 1 pause.
        const int choice = Below(20);
        if (choice < 8) {
            stage_.Tap(Aim<NavBrushComponent>());
        } else if (choice < 10) {
            stage_.Tap(Aim<TouchTarget>());
        } else if (choice < 19) {
            Drag(/*fingers=*/choice < 17 ? 1 : 2 + Below(2));
        } else {
            Pause();
        }
        // Usually up to 7 frames, which lets actions overlap with what the last one began; one
        // time in four up to 149, so that movements can finish.
        stage_.Step(Below(4) == 0 ? Below(150) : Below(8));
    }

private:
    // From 0 to limit - 1. The limit must be positive, because it is the divisor.
    int Below(int limit) { return static_cast<int>(random_() % static_cast<unsigned>(limit)); }
    Vector2 Around(Vector2 point, int reach) {
        // Whole offsets from -reach to reach on both axes. The braces fix the order of the two
        // draws, so a seed gives the same point with every compiler.
        return point + Vector2{static_cast<float>(Below(2 * reach + 1) - reach),
                               static_cast<float>(Below(2 * reach + 1) - reach)};
    }

    template <class T>
    Vector2 Aim() {
        const std::vector<Ref<T>> targets = Scene::FindObjectsOfType<T>();
        // Without targets or a camera, and otherwise one time in eight, the point falls anywhere
        // around (384, 512), even at negative coordinates. The test for no targets comes first and
        // keeps the limit in the next line above zero.
        if (targets.empty() || !Camera::Main() || Below(8) == 0) return Around({384, 512}, 520);
        const Ref<T> target = At(targets, Below(Count(targets)));
        const Ref<Collider> collider = target->template GetComponent<Collider>();
        return Around(stage_.ScreenPoint(collider ? collider->WorldBounds().center : target->GetTransform().Position()),
                      15);
    }

    void Pause() {
        stage_.GetEngine().SetPaused(true);
        stage_.Step(Below(3));
        stage_.GetEngine().SetPaused(false);
    }

    void Drag(int fingers) {
        std::vector<Vector2> points;
        for (int finger = 0; finger < fingers; ++finger) {
            // A later finger lands one time in five exactly where the first one is now. Otherwise
            // three in four aim at handles.
            points.push_back(finger > 0 && Below(5) == 0 ? points.front()
                             : Below(4) > 0              ? Aim<DragHandle>()
                                                         : Aim<TouchTarget>());
            stage_.Press(points.back(), finger);
            for (int legs = 1 + Below(3); legs > 0; --legs) {
                // Any finger that is already down may move, so earlier fingers go on while later
                // ones arrive.
                const int moving = Below(finger + 1);
                const Vector2 step = Around({}, 14);
                // The point is changed in place, which keeps the position for the next leg and for
                // lifting the finger at the end.
                for (int frames = Below(25); frames > 0; --frames) stage_.Move(At(points, moving) += step, moving);
            }
            if (Below(12) == 0) Pause();
        }
        for (int finger = 0; finger < fingers; ++finger) {
            Input::Post(Below(6) == 0 ? InputEvent::FingerCancel(finger)
                                      : InputEvent::FingerUp(finger, At(points, finger)));
            stage_.Step(Below(3));
        }
        // The last finger may have been lifted with no frame after it. This one delivers the
        // event, so an action ends with no finger down.
        stage_.Step();
    }

    Stage& stage_;
    std::mt19937 random_;
};

/// The path to the first number that is not finite, or nothing. References are not followed.
std::optional<std::string> FindNotFinite(const Value& value) {
    const Type& type = *value.type;
    // An empty path means that this value itself is the bad one. The callers put their part in
    // front on the way back, as in ".Curve.keys.1.value".
    if (type.IsNumber()) return std::isfinite(type.getNumber(value.address)) ? std::nullopt : std::optional("");
    for (std::size_t i = 0; type.item && i < type.size(value.address); ++i) {
        if (const auto path = FindNotFinite({&type.element(), type.item(value.address, i)}))
            return Format(".{}{}", i, *path);
    }
    for (const Member* member : type.AllMembers()) {
        // State is searched along with the fields, since a bad number often arises there while
        // playing.
        if (member->kind == Member::Kind::Property) continue;
        if (const auto path = FindNotFinite(member->Read(value))) return Format(".{}{}", member->name, *path);
    }
    return std::nullopt;
}

void ExpectAllAtRest(Stage& stage) {
    const float scale = Time::Scale();
    Time::SetScale(1);  // photo mode may have frozen something on its way
    // Moves need running time to finish, so at scale 0 this wait could not succeed. A scene
    // without a NavManager has no moves and passes at once.
    EXPECT_TRUE(stage.WaitUntil(
        [] { return !LevelController::get_NavManager() || LevelController::get_NavManager()->get_MoveCount() == 0; },
        60))
        << "a move report is still open";
    // Put back so that the checks below see the scene as the round left it.
    if (scale == 0) Time::SetScale(0);

    for (const auto& handle : Scene::FindObjectsOfType<DragHandle>()) EXPECT_FALSE(handle->IsHeld) << handle->GetPath();
    for (const auto& input : Scene::FindObjectsOfType<TouchInputManager>()) EXPECT_TRUE(input->Touches.empty());
    for (const auto& component : Scene::FindObjectsOfType<Component>()) {
        const auto path = FindNotFinite(Value::OfObject(*component));
        EXPECT_FALSE(path) << component->GetPath() << ':' << component->GetType().name << path.value_or("");
    }
}

std::vector<std::string> ListedScenes() {
    // The project is known only while a stage exists, and this runs as the tests are registered,
    // before any of them has a stage.
    const Stage stage;
    std::vector<std::string> scenes = Project::Get().scenes;
    std::erase(scenes, "Loading");  // it is passed through on the way to every other
    return scenes;
}

class RandomFingers : public testing::TestWithParam<std::string> {};

TEST_P(RandomFingers, BreakNothing) {
    constexpr int kFramesInARound = 3000;
    const int frames = Amount("SIGHTLINE_RANDOM_FRAMES", kFramesInARound);
    int seed = Amount("SIGHTLINE_RANDOM_SEED", 0);
    // Ordinarily one round is enough, since it lasts at least 3000 frames; asking for 9000 gives
    // three, with rising seeds. A failure ends the loop, so the last seed is the one to repeat.
    for (int done = 0; done < frames && !HasFailure(); ++seed) {
        SCOPED_TRACE(Format("SIGHTLINE_RANDOM_SEED={}", seed));
        Stage stage({.seed = static_cast<std::uint64_t>(seed)});
        stage.Open(GetParam());
        Monkey monkey(stage, seed);
        while (Time::FrameCount() < kFramesInARound) monkey.Act();
        // The frame count starts again with a new stage, so the rounds are added up here.
        done += Time::FrameCount();
        stage.Step(2);
        ExpectAllAtRest(stage);
    }
}

// The scene becomes part of the test's name, where GoogleTest takes only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(, RandomFingers, testing::ValuesIn(ListedScenes()),
                         [](const auto& scene) { return scene.param; });

}  // namespace
}  // namespace test
