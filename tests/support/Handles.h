#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string_view>

#include "tests/support/Stage.h"

namespace game {
class Rotator;
class TouchTarget;
}  // namespace game

namespace test {

// Playing handles with a real finger. A handle is named by its own object, by one above it, or by the rotator that it
// turns. These three press on a part of it that is in plain view, drag, let go and wait until it rests. They fail when
// it is hidden or refuses the finger; where it ends up is for the test to check.

/// A crank or dial, by degrees of its rotator's angle.
testing::AssertionResult TurnHandle(Stage& stage, std::string_view name, float degrees);
/// A slider or a docking piece, by a world offset.
testing::AssertionResult SlideHandle(Stage& stage, std::string_view name, const engine::Vector3& offset);
/// The same, to where another object is, such as a dock.
testing::AssertionResult SlideHandleTo(Stage& stage, std::string_view name, std::string_view destination);

/// The same drags step by step, for tests that look while the finger is down, fling, or lead a carrier.
class HandleGrip {
public:
    /// Presses on the handle, and waits until it has taken hold or clearly will not.
    HandleGrip(Stage& stage, std::string_view name);

    testing::AssertionResult IsHolding() const;
    void Turn(float degrees, float seconds);
    void Slide(const engine::Vector3& offset, float seconds);
    /// Lifts the finger in the next frame, so that the handle keeps its speed.
    void Lift();
    /// Rests the finger, lifts it, and waits until the handle has settled and the level is relinked.
    void LetGo();

    engine::Vector3 HandlePosition() const;

private:
    std::optional<engine::Vector3> FindGrip() const;
    bool IsInPlainView(const engine::Vector3& point) const;
    engine::Ref<game::Rotator> FindRotator() const;
    engine::Vector3 TurningCentre() const;
    engine::Vector3 TurningAxis() const;
    void MoveAlong(const std::function<engine::Vector3(float progress)>& path, float seconds);

    Stage& stage_;
    engine::Ref<game::TouchTarget> handle_;
    std::optional<engine::Vector3> finger_;  ///< a point of the world under the finger, while that is down
};

}  // namespace test
