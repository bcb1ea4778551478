#pragma once

#include <string>

#include "engine/core/Routine.h"
#include "engine/scene/Component.h"
#include "game/flow/level/LevelEvents.h"

namespace engine {
class Animation;
class AnimationClip;
}  // namespace engine

namespace game {

enum class SequenceActionKind {
    Invoke = 0,  ///< a method of a component on `Target`
    PlayClip = 1,
    Wait = 2,
    RaiseEvent = 3,
    InvokeOnMarker = 4,  ///< a method of a component on the marker called `MarkerName`
    PostSound = 5,
    PlayRealtimeClip = 6,  ///< runs on while the game is paused
};

/// One step of a level's script.
class SequenceAction {
public:
    static void Describe(engine::TypeBuilder<SequenceAction>& type);

    /// Set while a checkpoint is restored: whatever a step calls then takes its end state at once, in silence.
    static bool get_Skip();
    static void set_Skip(bool skip);

    SequenceActionKind Kind = SequenceActionKind::Invoke;
    engine::Ref<engine::GameObject> Target;
    std::string ComponentTypeName;
    std::string MethodName;
    engine::Ref<engine::AnimationClip> Clip;
    /// Without it a clip plays on behind the next steps, but a method runs only up to its first yield.
    bool WaitForCompletion = true;
    float Duration = 0;  ///< seconds
    LevelEventKind EventKind{};
    std::string MarkerName;
    std::string AudioEventName;
    bool LogEnabled = false;  ///< the sequence overwrites it
    bool IsBound = false;

    bool get_LogEnabled() const { return LogEnabled; }
    void set_LogEnabled(bool enabled) { LogEnabled = enabled; }

    /// A step whose method cannot be bound ends at once, and tries again the next time.
    engine::Routine Perform();
    /// Warns of what is missing when it fails.
    bool BindMethod();
    std::string ToString() const;
    void Validate(int index, engine::Ref<engine::Object> context) const;

private:
    engine::Routine InvokeMethod();
    bool FindTargetAndBind();
    engine::Routine PlayClip();
    engine::Routine PlayRealtimeClip();
    void PostSound() const;
    bool IsLogging() const;
    void Trace(const char* what) const;
    void TraceClip(engine::Animation& animation) const;

    engine::Ref<engine::Component> boundComponent_;
    const engine::Method* boundMethod_ = nullptr;
};

}  // namespace game
