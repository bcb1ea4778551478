#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "tests/play/runner/Walkthrough.h"
#include "tests/support/Stage.h"

namespace test {

/// Plays a walkthrough with real fingers, in its level, which must be the running scene. A step that fails throws
/// `ContentError` with its file and line and the player's place.
class Playthrough {
public:
    Playthrough(Stage& stage, Walkthrough walkthrough) : stage_(stage), walkthrough_(std::move(walkthrough)) {}

    /// Told the name of each moment that is worth a picture.
    std::function<void(const std::string& name)> onShot;

    /// From the start until the level has been left as completed.
    void PlayAll();
    void PlayUpTo(const Walkthrough::Mark& mark);
    /// In a level that has just been resumed there.
    void FinishFrom(const Walkthrough::Mark& mark);

    /// Taps the object, and answers whether the player gets there before he comes to rest.
    bool TryToReach(std::string_view name);

private:
    void Begin();
    void Play(std::span<const engine::Node> steps);
    void Perform(const engine::Node& step);
    void AwaitCompletion();

    void Walk(const engine::Node& step);
    void CannotReach(const engine::Node& step);
    void Tap(const engine::Node& step);
    void Turn(const engine::Node& step);
    void Slide(const engine::Node& step);
    void Lead(const engine::Node& step);
    void Wait(const engine::Node& step);
    void Until(const engine::Node& step);
    void Checkpoint(const engine::Node& step);
    void Shot(const engine::Node& step);

    void AwaitInput();
    void Await(std::string_view what, const std::function<bool()>& done);
    void Shoot(const std::string& name) const;
    bool IsInLevel() const;
    std::string DescribePlayer() const;

    Stage& stage_;
    Walkthrough walkthrough_;
};

}  // namespace test
