/*
 * Treats an ordered list of checkpoints as progress along one thread, measured by how many at the
 * front have been reached without a gap. Both getters count afresh on each call, so nothing has to
 * be updated when a checkpoint is reached. Restoring walks the same list from the front.
 */
#include "game/flow/checkpoints/CheckpointGroup.h"

#include <algorithm>

#include "engine/Scripting.h"
#include "game/flow/checkpoints/Checkpoint.h"

namespace game {

using namespace engine;

void CheckpointGroup::Describe(TypeBuilder<CheckpointGroup>& type) {
    type.Base<Behaviour>();
    type.Field("Checkpoints", &CheckpointGroup::Checkpoints);
    type.Property("LastReached", &CheckpointGroup::get_LastReached);
    type.Property("PreviousReached", &CheckpointGroup::get_PreviousReached);
}

std::size_t CheckpointGroup::CountLeadingReached() const {
    // Flags of true, true, false, true give 2: the walk ends at the first gap.
    std::size_t count = 0;
    while (count < Checkpoints.size() && Checkpoints[count]->get_IsReached()) ++count;
    return count;
}

Ref<Checkpoint> CheckpointGroup::get_LastReached() const {
    const std::size_t reached = CountLeadingReached();
    return reached >= 1 ? Checkpoints[reached - 1] : nullptr;
}

Ref<Checkpoint> CheckpointGroup::get_PreviousReached() const {
    const std::size_t reached = CountLeadingReached();
    return reached >= 2 ? Checkpoints[reached - 2] : nullptr;
}

bool CheckpointGroup::Contains(Ref<Checkpoint> checkpoint) const {
    return checkpoint && std::find(Checkpoints.begin(), Checkpoints.end(), checkpoint) != Checkpoints.end();
}

void CheckpointGroup::RestoreUpTo(Ref<Checkpoint> last) {
    if (!Contains(last)) return;
    for (const Ref<Checkpoint>& checkpoint : Checkpoints) {
        // List order matters, since each sequence starts from the state the one before it leaves.
        checkpoint->FastForward();
        if (checkpoint == last) break;
    }
}

}  // namespace game
