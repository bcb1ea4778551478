/*
 * Records that a point in the level was reached, and brings the level to that point when a save is
 * restored. Reach goes forward in play and saves, while FastForward runs the restore sequence with
 * actions skipped. Two flags, cleared in Awake, let each of them act only once.
 */
#include "game/flow/checkpoints/Checkpoint.h"

#include "engine/Scripting.h"
#include "engine/graphics/Gizmos.h"
#include "game/flow/checkpoints/CheckpointStore.h"
#include "game/flow/support/DebugLog.h"
#include "game/presentation/camera/CameraFocusPoint.h"

namespace game {

using namespace engine;

void Checkpoint::Describe(TypeBuilder<Checkpoint>& type) {
    type.Base<Behaviour>();
    type.Field("RestoreSequence", &Checkpoint::RestoreSequence);
    type.Field("FocusPoint", &Checkpoint::FocusPoint);
    type.Field("RunStartActions", &Checkpoint::RunStartActions);
    type.State("IsRestored", &Checkpoint::IsRestored);
    type.State("IsReached", &Checkpoint::IsReached);
    type.State("Time", &Checkpoint::Time);
    type.Method("Reach", &Checkpoint::Reach);
    type.Method("FastForward", &Checkpoint::FastForward);
}

void Checkpoint::Awake() {
    IsReached = false;
    IsRestored = false;
    Time = 0;
    if (!FocusPoint) Log::Error(Format("The checkpoint {} has no focus point", this), GetGameObject());
}

void Checkpoint::Reach() {
    if (IsReached) return;
    // The flag is set before the save, so a call to Reach during it returns at once.
    IsReached = true;
    CheckpointStore::Save(this);
}

void Checkpoint::FastForward() {
    if (IsRestored) return;
    IsRestored = true;
    // A restored checkpoint counts as reached, so a later Reach does not save it again.
    IsReached = true;
    DebugLog::LogWithContext(Format("Fast-forwarding to {}", this), this);

    // A faulty sequence must not stop the restore: the same save would stop it again at every launch.
    const bool wasSkipping = SequenceAction::get_Skip();
    // The flag belongs to SequenceAction as a whole and not to this sequence. The earlier value is
    // put back, and not simply false, so that a restore begun while skipping leaves skipping on.
    SequenceAction::set_Skip(true);
    RunGuarded(*this, "FastForward", [this] { RestoreSequence.StartOn(*this); });
    SequenceAction::set_Skip(wasSkipping);
}

void Checkpoint::OnDrawGizmos() {
    const Transform& transform = GetTransform();
    const Vector3 raised = transform.Position() + transform.Up() * 0.5f;
    Gizmos::DrawIcon(raised, GizmoIcon);
    Gizmos::SetColor(Color::Green());
    Gizmos::DrawRay(raised, transform.Forward() * 2);
}

}  // namespace game
