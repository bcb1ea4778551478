#pragma once

#include <vector>

#include "engine/scene/Behaviour.h"

namespace game {

class Checkpoint;

/// One thread of a level's progress: each of its checkpoints implies those before it.
class CheckpointGroup : public engine::Behaviour {
public:
    static void Describe(engine::TypeBuilder<CheckpointGroup>& type);

    std::vector<engine::Ref<Checkpoint>> Checkpoints;

    /// The last of the unbroken run of reached checkpoints at the front; null when there is none.
    engine::Ref<Checkpoint> get_LastReached() const;
    /// The one before that.
    engine::Ref<Checkpoint> get_PreviousReached() const;
    bool Contains(engine::Ref<Checkpoint> checkpoint) const;
    std::vector<engine::Ref<Checkpoint>> ToArray() const { return Checkpoints; }

    /// Does nothing for a checkpoint that is not in the group.
    void RestoreUpTo(engine::Ref<Checkpoint> last);

private:
    std::size_t CountLeadingReached() const;
};

}  // namespace game
