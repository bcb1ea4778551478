#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Behaviour.h"

namespace game {

class FadingSwitch;
class PlayerCharacter;

/// Fades two hints in when the player hesitates, and out when their tasks are done. The first waits until something
/// watched is all but complete and the player has then stood still; the second waits from its activation.
class HintController : public engine::Behaviour {
public:
    static void Describe(engine::TypeBuilder<HintController>& type);

    static constexpr std::string_view kObjectName = "Hints";

    engine::Ref<engine::Component> Watched;
    std::string WatchedMember = "Progress";  ///< a number of `Watched` that runs from 0 to 1
    float HintDelay = 0;                     ///< seconds
    engine::Ref<FadingSwitch> HintA;
    engine::Ref<FadingSwitch> HintB;
    bool WaitingForWatched = false;
    bool HintAActive = false;
    bool HintBActive = false;

    bool TaskADone = false;
    bool TaskBDone = false;
    float IdleSince = 0;
    float HintBSince = 0;
    engine::Ref<PlayerCharacter> Player;

    void ArmWatch() { WaitingForWatched = true; }
    void DisarmWatch() { WaitingForWatched = false; }
    void CompleteA() { TaskADone = true; }
    void CompleteB() { TaskBDone = true; }
    void ActivateB();
    void DeactivateB() { HintBActive = false; }

    void Start() override;
    void Update() override;

private:
    double WatchedProgress() const;
    void UpdateHint(engine::Ref<FadingSwitch> hint, bool taskDone, float waitingSince) const;
};

}  // namespace game
