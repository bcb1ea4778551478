#pragma once

#include "engine/scene/Behaviour.h"

namespace game {

class TouchRecorder;

/// A scene test that plays the level from its recording, and passes when the level is completed. Meanwhile no progress
/// is saved and no other scene loaded.
class ReplayLevelTest : public engine::Behaviour {
public:
    static void Describe(engine::TypeBuilder<ReplayLevelTest>& type);

    float Delay = 1;  ///< seconds until the set-up is checked
    bool Validated = false;
    float Countdown = 0;
    engine::Ref<TouchRecorder> Recorder;

    void OnLevelCompleted();

    void Awake() override;
    void Start() override;
    void Update() override;

private:
    /// Empty when all is well.
    std::string FindSetUpFault() const;
};

}  // namespace game
