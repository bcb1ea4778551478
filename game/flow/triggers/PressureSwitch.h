#pragma once

#include <vector>

#include "game/flow/sequences/ActionSequence.h"
#include "game/flow/triggers/TriggerBase.h"

namespace engine {
class Animation;
class AnimationClip;
}  // namespace engine

namespace game {

class NavBrushComponent;

/// A plate that is pressed by standing on its brush, or else inside its collider. Unless it is momentary, it latches:
/// it runs `OnSequence` once, `OffSequence` once when it is left, and stays on.
class PressureSwitch : public TriggerBase {
public:
    static constexpr const char* GizmoIcon = "Trigger";

    static void Describe(engine::TypeBuilder<PressureSwitch>& type);

    engine::Ref<NavBrushComponent> Brush;
    std::vector<engine::Ref<engine::Transform>> Walkers;  ///< who can press it; empty means the player
    ActionSequence OnSequence;
    ActionSequence OffSequence;
    engine::Ref<engine::Animation> SwitchAnimation;
    engine::Ref<engine::AnimationClip> PressClip;
    engine::Ref<engine::AnimationClip> ReleaseClip;
    bool Momentary = false;
    bool StopsWalkers = false;
    bool ClosesBrushOnRelease = false;
    bool IsOn = false;
    bool Released = false;  ///< it has been left since the last press

    bool get_IsOn() const { return IsOn; }
    bool IsWalkerOn(engine::Ref<engine::Transform> walker) const;

    /// Presses it from a script, unless it has latched.
    void Fire();
    /// Raises the plate and turns it off.
    void Reset();
    void TurnOff();
    /// Makes it a latched switch that has been pressed and left, without running anything.
    void SetPressedState();
    /// Makes it look pressed, without changing its state.
    void ShowPressed();
    /// These two act on the first `MaterialToggle` at or below the switch.
    void DisableChildBehaviour();
    void EnableChildBehaviour();

    void OnTriggered() override;
    virtual void OnPressed() {}

    void Start() override;
    void Update() override;
    void OnDrawGizmos() override;

protected:
    virtual ActionSequence& SequenceForPress() { return OnSequence; }

private:
    void Press();
    void StopWalkers();
    void Release();
    void PlayReleaseClip();
};

}  // namespace game
