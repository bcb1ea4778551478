#pragma once

#include "engine/scene/Behaviour.h"

namespace game {

class MechanismSound;
class Rotator;
class SceneAnchor;

/// What a forward turn does. A back turn always ends at `AngleA`.
enum class TurnMode {
    Fixed = 0,     ///< from `AngleA` to `AngleB`
    Absolute = 1,  ///< from where it is to `AngleB`
    Relative = 2,  ///< from where it is, on by `AngleB`
};

/// Turns a rotator on command, along the scene's easing curve for turns.
class ScriptedRotator : public engine::Behaviour {
public:
    static void Describe(engine::TypeBuilder<ScriptedRotator>& type);

    engine::Ref<Rotator> Target;
    float AngleA = 0;
    float AngleB = 0;
    float Duration = 1.2f;
    engine::Ref<SceneAnchor> Anchor;
    bool AngleLerp = false;  ///< go the shorter way round
    TurnMode Mode = TurnMode::Absolute;
    bool ReportsMoves = true;

    bool TurningForward = false;
    bool TurningBack = false;
    float MoveStartTime = 0;
    float FromAngle = 0;
    float ToAngle = 0;
    bool LastForward = false;
    engine::Ref<MechanismSound> Sound;

    bool IsTurning() const { return TurningForward || TurningBack; }

    void StartForward();
    void StartBack();
    void StartTurnBack() { StartBack(); }
    void StartForwardWithWarning();
    // These start at once, and answer a wait for the end of the turn.
    engine::Routine TurnForward();
    engine::Routine TurnBack();
    engine::Routine ToggleTurn();

    void JumpForward();
    void JumpBack();
    void Stop();
    void ComputeEndpoints();

    void Awake() override;
    void Update() override;

private:
    float EndOfTurn(float from, float to) const;
    void BeginTurn();
    void JumpTo(float angle);
    engine::Routine WaitForTurn();
};

/// Gives a scripted rotator its `AngleB` and turns it, in one scripted step.
class RotatorStepCommands : public engine::Behaviour {
public:
    static void Describe(engine::TypeBuilder<RotatorStepCommands>& type);

    engine::Ref<ScriptedRotator> Rotator;

    engine::Routine Turn90() { return Turn(90); }
    engine::Routine Turn180() { return Turn(180); }
    engine::Routine Turn360() { return Turn(360); }
    engine::Routine Turn0() { return Turn(0); }

private:
    engine::Routine Turn(float angle);
};

}  // namespace game
