#pragma once

#include <string_view>

#include "engine/scene/Behaviour.h"
#include "game/flow/sequences/ActionSequence.h"

namespace engine {
class Animation;
}  // namespace engine

namespace game {

class SceneAnchor;

enum class ScriptedWalkerState {
    None = 0,
    Idle = 1,
    Turn = 2,
    Walk = 3,
    TransferA = 4,  ///< from a floor onto the wall ahead
    TransferB = 5,  ///< over the edge ahead
    OneShot = 6,
};

/// A character for set pieces, which needs no brushes: it walks straight ahead, over an edge, and on down a flight of
/// steps.
class ScriptedWalker : public engine::Behaviour {
public:
    static void Describe(engine::TypeBuilder<ScriptedWalker>& type);

    /// Two steps long. Its other clips are those of the walkers on brushes.
    static constexpr std::string_view kWalkClip = "March";

    engine::Ref<engine::Animation> Animation;
    float Speed = 1;  ///< steps a second
    int StepsLeft = 2;
    int TransfersLeft = 1;                                         ///< edges still to go over
    ScriptedWalkerState AppliedState = ScriptedWalkerState::None;  ///< the last one that was entered; never Turn
    ScriptedWalkerState State = ScriptedWalkerState::None;
    float StepProgress = 0;
    engine::Vector3 From;  ///< the ends of the step in the world, or of the slide in local space
    engine::Vector3 To;
    engine::Ref<engine::Transform> Body;
    engine::Quaternion LastBodyRotation{0, 0, 0, 0};
    engine::Ref<engine::Transform> TurnTarget;
    engine::Ref<SceneAnchor> Anchor;  ///< eases the slide
    float MaxTurnAngle = 135;
    float TurnSmoothing = 0.05f;  ///< the share of its turn that the body makes in a frame
    ActionSequence Sequence;
    bool Sliding = false;
    float SlideStart = 0;
    float SlideDuration = 4;

    void Walk() { State = ScriptedWalkerState::Walk; }
    void TurnToTarget() { State = ScriptedWalkerState::Turn; }
    void RunSequence();
    /// Slides to its parent's origin.
    void StartSlide();

    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnDrawGizmos() override;

private:
    /// True in the first frame of a state.
    bool Enter();
    void CompleteTransfer();
    void UpdateIdle();
    void UpdateTurn();
    void UpdateWalk();
    /// True once the clip has ended.
    bool PlayTransfer(std::string_view clip);
    void UpdateOneShot();
    void UpdateSlide();
};

}  // namespace game
