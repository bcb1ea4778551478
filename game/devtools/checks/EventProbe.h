#pragma once

#include "game/devtools/checks/CallbackListener.h"

namespace game {

enum class ProbeOutcome { Pass, Fail };

/// Passes or fails the running test when one chosen thing happens.
class EventProbe : public CallbackListener {
public:
    static void Describe(engine::TypeBuilder<EventProbe>& type);

    int AfterFrames = 0;
    float AfterSeconds = 0;
    ProbeEvent OnEvent = ProbeEvent::Start;
    ProbeOutcome Outcome = ProbeOutcome::Pass;
    int StartFrame = 0;
    float StartTime = 0;

    void Fire(ProbeEvent kind);

    void Start() override;
    void Update() override;

private:
    void OnCallback(ProbeEvent event) override { Fire(event); }
};

}  // namespace game
