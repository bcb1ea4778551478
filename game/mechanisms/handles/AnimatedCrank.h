#pragma once

#include "game/mechanisms/handles/DragHandle.h"

namespace engine {
class Animation;
}

namespace game {

class ScriptedSequenceController;

/// A crank that turns about its own z axis; each half-turn plays its clip and toggles the scene's scripted sequence.
class AnimatedCrank : public DragHandle {
public:
    static constexpr const char* kTurnClip = "CrankTurn";
    static constexpr const char* kSequenceObject = "ScriptedSequence";

    static void Describe(engine::TypeBuilder<AnimatedCrank>& type);

    float SmoothTime = 0.15f;  ///< seconds

    float TargetAngle = 0;
    float AngularVelocity = 0;
    engine::Vector3 ScreenPoint;  ///< zero while there is no finger
    engine::Ref<engine::Animation> Anim;
    engine::Ref<ScriptedSequenceController> Sequence;

    engine::Routine PlayTurnClip();

    engine::Ref<engine::GameObject> GetMovingObject() const override { return GetGameObject(); }
    void Drag(const engine::Vector3& screenPoint, const engine::Vector3& screenDelta) override;
    void EndDrag() override;

    void Start() override;
    void Update() override;

private:
    void ComeToRest();
};

}  // namespace game
