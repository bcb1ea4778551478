#pragma once

#include "engine/scene/Behaviour.h"

namespace engine {
class Animation;
class AnimationClip;
}  // namespace engine

namespace game {

class ActionListComponent;
class LevelPortal;
class Switchable;
class TouchActionList;
enum class LevelId;

enum class HubEntryState { NextToUnlock = 0, Unlocked = 1, Locked = 2 };

/// One level's place in the chapter-one menu.
class HubLevelEntry : public engine::Behaviour {
public:
    static void Describe(engine::TypeBuilder<HubLevelEntry>& type);

    game::LevelId LevelId{};  ///< none makes the entry inert
    engine::Ref<LevelPortal> Portal;
    engine::Ref<engine::AnimationClip> UnlockedClip;
    engine::Ref<engine::AnimationClip> LockedClip;
    engine::Ref<ActionListComponent> RevealList;        ///< reveals this level
    engine::Ref<ActionListComponent> ReturnRevealList;  ///< after completing it, with the next still to be revealed
    engine::Ref<ActionListComponent> ReturnList;        ///< after completing it, with the next already revealed
    engine::Ref<engine::Animation> Animation;
    engine::Ref<TouchActionList> TouchList;  ///< takes touches only while the level is unlocked
    engine::Ref<Switchable> CompletedMark;
    bool IsBusy = false;  ///< from the start of its reveal on, which then owns its pose
    HubEntryState State = HubEntryState::Locked;

    void Refresh();
    void ShowLocked();
    void LinkPortal();
    HubEntryState get_State() const { return State; }

private:
    HubEntryState StateFromProgress() const;
    void PlayPose(engine::Ref<engine::AnimationClip> clip);
};

}  // namespace game
