#pragma once

#include <vector>

#include "engine/scene/Behaviour.h"
#include "game/flow/sequences/SequenceAction.h"

namespace game {

/// Steps that run one after another as a coroutine. A component holds it by value, and must not change its steps while
/// they run. Runs may overlap.
class ActionSequence {
public:
    static void Describe(engine::TypeBuilder<ActionSequence>& type);

    std::vector<SequenceAction> Actions;
    bool LogEnabled = false;

    /// While steps are skipped it ends within its first advance.
    engine::Routine Run();
    /// Runs it as a coroutine of `owner`. What its first steps throw reaches the caller.
    void StartOn(engine::Behaviour& owner);
    /// The same, through `StartGuarded`.
    void StartGuardedOn(engine::Behaviour& owner);

    void ValidateAll(engine::Ref<engine::Object> owner) const;

private:
    bool IsLogging() const;
    void Trace(const char* what, const SequenceAction& action) const;
};

/// Starts a coroutine of `owner`. What it throws before its first yield is logged as an error, and the caller goes on.
void StartGuarded(engine::Behaviour& owner, engine::Routine routine);

}  // namespace game
