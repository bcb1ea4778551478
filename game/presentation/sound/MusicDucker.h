#pragma once

#include <string>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "game/flow/support/DampedValue.h"

namespace game {

/// Lowers the music for a moment when a sting starts. The audio listeners at and below it name both: an event with
/// "music" in its name is the music, and those with "sting" are the stings.
class MusicDucker : public engine::Behaviour {
public:
    static void Describe(engine::TypeBuilder<MusicDucker>& type);

    float HoldTime = 2.5f;  ///< seconds, however long the sting plays

    std::string MusicEvent;
    std::vector<std::string> TriggerEvents;
    DampedValue Ducking;
    float LastTriggerStart = 0;
    bool WasActive = false;

    void Start() override;
    void Update() override;
};

}  // namespace game
