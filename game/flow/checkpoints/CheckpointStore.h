#pragma once

#include <span>
#include <string_view>

#include "engine/scene/Behaviour.h"
#include "game/flow/level/LevelId.h"

namespace game {

class ActionListComponent;
class Checkpoint;

/// Saves and restores the player's place within a level, on this device only. The saved text reads
/// "Level:Checkpoint:Group=Checkpoint:...", with a pair for each group that has a reached checkpoint.
/// As a component, at most one to a scene, it says where the level begins.
class CheckpointStore : public engine::Behaviour {
public:
    static constexpr std::string_view CheckpointKey = "Checkpoint";
    static constexpr std::string_view ElapsedKey = "CheckpointElapsed";
    static constexpr std::string_view kNoCheckpointText = "None";

    static void Describe(engine::TypeBuilder<CheckpointStore>& type);

    /// Null forgets the saved checkpoint. Does nothing while steps are skipped.
    static void Save(engine::Ref<Checkpoint> checkpoint);
    /// Restores the checkpoint saved in this level, or else the default one, and answers it; null when there is
    /// neither.
    static engine::Ref<Checkpoint> RestoreSaved();
    /// Also saves it.
    static engine::Ref<Checkpoint> RestoreDefault();
    static void Restore(engine::Ref<Checkpoint> checkpoint);

    static engine::Ref<Checkpoint> FindCheckpoint(std::string_view name);
    /// `None` when no checkpoint is saved.
    static LevelId ReadSavedLevel();
    static void WriteCheckpointString(LevelId level, engine::Ref<Checkpoint> checkpoint,
                                      std::span<const engine::Ref<Checkpoint>> lastReached);

    engine::Ref<Checkpoint> DefaultCheckpoint;
    engine::Ref<ActionListComponent> StartActions;
};

}  // namespace game
