/*
 * Turns the player's progress into one line of preferences text and back. Saving asks each group
 * in the scene for its last reached checkpoint, composes the text and writes it with the elapsed
 * time. Restoring parses that text, fast-forwards the other groups, then the target's own, and
 * ends with the target itself. When the saved place cannot be used, the default checkpoint takes
 * over. Groups and checkpoints are looked up by object name, so those names tie the text to the
 * scene.
 */
#include "game/flow/checkpoints/CheckpointStore.h"

#include <algorithm>

#include "engine/Scripting.h"
#include "engine/core/storage/Preferences.h"
#include "engine/core/text/Text.h"
#include "game/flow/checkpoints/Checkpoint.h"
#include "game/flow/checkpoints/CheckpointGroup.h"
#include "game/flow/level/LevelController.h"
#include "game/flow/level/LevelRegistry.h"
#include "game/flow/sequences/ActionListComponent.h"
#include "game/flow/support/DebugLog.h"
#include "game/navigation/NavManager.h"
#include "game/presentation/camera/CameraFocusPoint.h"

namespace game {

using namespace engine;

namespace {

constexpr char kFieldSeparator = ':';
constexpr char kPairSeparator = '=';

struct SavedCheckpoint {
    std::string text;
    std::string level;
    std::string checkpoint;
    std::vector<std::string> pairs;  ///< "Group=Checkpoint"
};

/// Nothing unless the text has a level, a checkpoint and at least one pair.
std::optional<SavedCheckpoint> ReadSaved() {
    const std::string text = Preferences::GetString(CheckpointStore::CheckpointKey);
    const std::vector<std::string> fields = Text::Split(text, kFieldSeparator);
    // "Castle:Gate:Main=Gate" splits into three fields: the level "Castle", the checkpoint "Gate"
    // and a single pair, "Main=Gate".
    if (fields.size() >= 3) return SavedCheckpoint{text, fields[0], fields[1], {fields.begin() + 2, fields.end()}};

    // Two fields are what a checkpoint outside any group leaves.
    if (fields.size() == 1 && !text.empty() && text != CheckpointStore::kNoCheckpointText) {
        Log::Warning(Format("The saved checkpoint \"{}\" cannot be read", text));
    }
    return std::nullopt;
}

template <class T>
Ref<T> FindNamed(std::string_view name) {
    // The first match wins, so a name should occur once in a scene among components of the same
    // type.
    for (const Ref<T>& component : Scene::FindObjectsOfType<T>()) {
        if (component->GetName() == name) return component;
    }
    return nullptr;
}

/// Fast-forwards each listed group but the target's own, which it answers: that one must come last.
Ref<CheckpointGroup> RestoreOtherGroups(const SavedCheckpoint& saved, Ref<Checkpoint> target) {
    // Stays null when no listed group holds the target, which the caller takes to mean that the
    // save does not fit this level.
    Ref<CheckpointGroup> own;
    for (const std::string& pair : saved.pairs) {
        const std::vector<std::string> names = Text::Split(pair, kPairSeparator);
        if (names.size() < 2) {
            Log::Warning(Format("Passing over \"{}\" in the saved checkpoint", pair));
            continue;
        }
        const Ref<CheckpointGroup> group = FindNamed<CheckpointGroup>(names[0]);
        // A group that the scene does not have is passed over, and the rest are still restored.
        if (!group) continue;
        if (group->Contains(target)) {
            own = group;
        } else {
            // A name that is not found gives null, which no group contains, so the group is then
            // left as it is.
            group->RestoreUpTo(CheckpointStore::FindCheckpoint(names[1]));
        }
    }
    return own;
}

std::string ComposeText(LevelId level, const Checkpoint& checkpoint, std::span<const Ref<Checkpoint>> lastReached) {
    std::string text = LevelRegistry::GetLevelName(level) + kFieldSeparator + checkpoint.GetName();
    for (const Ref<CheckpointGroup>& group : Scene::FindObjectsOfType<CheckpointGroup>()) {
        // The list holds null for a group with nothing reached, and a group never contains null,
        // so such a group adds no pair. Entries are matched by membership, not by position.
        const auto entry = std::ranges::find_if(lastReached, [&](const auto& each) { return group->Contains(each); });
        if (entry == lastReached.end()) continue;
        text += kFieldSeparator + group->GetName() + kPairSeparator + (*entry)->GetName();
    }
    return text;
}

PlayTimeTracker& Tracker() { return LevelRegistry::get_Instance().Tracker; }

}  // namespace

void CheckpointStore::Describe(TypeBuilder<CheckpointStore>& type) {
    type.Base<Behaviour>();
    type.Field("DefaultCheckpoint", &CheckpointStore::DefaultCheckpoint);
    type.Field("StartActions", &CheckpointStore::StartActions);
    type.Method("RestoreSaved", &CheckpointStore::RestoreSaved);
    type.Method("RestoreDefault", &CheckpointStore::RestoreDefault);
}

void CheckpointStore::Save(Ref<Checkpoint> checkpoint) {
    // A restore fast-forwards through earlier checkpoints. A save made by a skipped step would
    // replace the saved place with one on the way to it.
    if (SequenceAction::get_Skip()) return;

    std::vector<Ref<Checkpoint>> lastReached;
    Ref<CheckpointGroup> owner;
    for (const Ref<CheckpointGroup>& group : Scene::FindObjectsOfType<CheckpointGroup>()) {
        const Ref<Checkpoint> last = group->get_LastReached();
        DebugLog::Log(Format("Last checkpoint reached in {}: {}", group, last));
        lastReached.push_back(last);
        // A group is the owner only if its unbroken run ends at this checkpoint. If an earlier one
        // in the group was missed, there is no owner, and the tracker is given null as the
        // previous checkpoint.
        if (last == checkpoint) owner = group;
    }
    WriteCheckpointString(LevelRegistry::GetLoadedLevelId(), checkpoint, lastReached);
    DebugLog::Log(Format("Group of the saved checkpoint: {}", owner));
    Tracker().ReportCheckpoint(checkpoint, owner ? owner->get_PreviousReached() : nullptr);
}

void CheckpointStore::WriteCheckpointString(LevelId level, Ref<Checkpoint> checkpoint,
                                            std::span<const Ref<Checkpoint>> lastReached) {
    DebugLog::Log(Format("Saving the checkpoint {} with {} groups", checkpoint, lastReached.size()));
    // Forgetting writes a word instead of removing the key. It reads back as one field, which
    // `ReadSaved` knows and passes over without a warning.
    const std::string text = checkpoint ? ComposeText(level, *checkpoint, lastReached) : std::string(kNoCheckpointText);
    const float elapsed = checkpoint ? Tracker().GetElapsed() : 0;
    Preferences::SetString(CheckpointKey, text);
    Preferences::SetFloat(ElapsedKey, elapsed);
    Preferences::Save();
    DebugLog::Log(Format("Saved {} at {} s", text, elapsed));
}

LevelId CheckpointStore::ReadSavedLevel() {
    // Needs only the preferences and the level registry, not the objects of the level, so it can
    // be asked before that level is loaded.
    const std::optional<SavedCheckpoint> saved = ReadSaved();
    if (!saved) return LevelId::None;
    const LevelId level = LevelRegistry::LevelIdFromSceneName(saved->level);
    if (level == LevelId::None) Log::Warning(Format("The saved checkpoint \"{}\" names no level", saved->text));
    return level;
}

Ref<Checkpoint> CheckpointStore::RestoreSaved() {
    const std::optional<SavedCheckpoint> saved = ReadSaved();
    if (!saved) return RestoreDefault();
    const float elapsed = Preferences::GetFloat(ElapsedKey);
    DebugLog::Log(Format("Found the checkpoint {} at {} s", saved->text, elapsed));
    // Checkpoint names count only within their own level. This test comes before any lookup, so
    // that a checkpoint of the same name in another level is not taken for the saved one.
    if (saved->level != LevelRegistry::GetLevelName(LevelRegistry::GetLoadedLevelId())) return RestoreDefault();

    const Ref<Checkpoint> target = FindCheckpoint(saved->checkpoint);
    const Ref<CheckpointGroup> own = RestoreOtherGroups(*saved, target);
    if (!own || !target) {
        Log::Warning("The saved checkpoint is not in this level; starting from the default one");
        return RestoreDefault();
    }
    // The target's group comes after all the others, so the level reaches its final state with the
    // target's own sequence. `Restore` fast-forwards the target again, but that has no effect the
    // second time.
    own->RestoreUpTo(target);
    Tracker().Resume(*target, elapsed);
    Restore(target);
    return target;
}

Ref<Checkpoint> CheckpointStore::RestoreDefault() {
    const Ref<CheckpointStore> store = Scene::FindObjectOfType<CheckpointStore>();
    // With no store in the scene, or no default set on it, nothing is restored and the saved text
    // stays untouched.
    if (!store || !store->DefaultCheckpoint) return nullptr;
    const Ref<Checkpoint> checkpoint = store->DefaultCheckpoint;
    Restore(checkpoint);
    Save(checkpoint);
    return checkpoint;
}

void CheckpointStore::Restore(Ref<Checkpoint> checkpoint) {
    const Ref<CheckpointStore> store = Scene::FindObjectOfType<CheckpointStore>();
    if (!checkpoint) return;
    checkpoint->FastForward();
    // Navigation is refreshed only once the fast-forward has put the level in its restored state.
    // The start actions run last, with navigation and camera already settled. The checkpoint needs
    // a `FocusPoint`; a missing store costs only the start actions.
    LevelController::get_NavManager()->Refresh();
    checkpoint->FocusPoint->FocusNow();
    if (store && store->StartActions && checkpoint->RunStartActions) store->StartActions->Run();
}

Ref<Checkpoint> CheckpointStore::FindCheckpoint(std::string_view name) { return FindNamed<Checkpoint>(name); }

}  // namespace game
