#pragma once

#include <memory>

#include "game/devtools/checks/CallbackListener.h"
#include "game/devtools/checks/StateCheckAction.h"

namespace game {

/// When a state check looks. From `Start` on, each is the bit below its `ProbeEvent`'s number.
enum class StateCheckEvent {
    AfterPeriodOfTime = 1 << 0,
    Start = 1 << 1,
    Update = 1 << 2,
    FixedUpdate = 1 << 3,
    LateUpdate = 1 << 4,
    OnDestroy = 1 << 5,
    OnEnable = 1 << 6,
    OnDisable = 1 << 7,
    OnGUI = 1 << 8,
    OnDrawGizmos = 1 << 9,
    OnApplicationPause = 1 << 10,
    OnApplicationQuit = 1 << 11,
    OnLevelWasLoaded = 1 << 12,
    OnTriggerEnter = 1 << 13,
    OnTriggerStay = 1 << 14,
    OnTriggerExit = 1 << 15,
    OnCollisionEnter = 1 << 16,
    OnCollisionStay = 1 << 17,
    OnCollisionExit = 1 << 18,
    OnBecameVisible = 1 << 19,
    OnBecameInvisible = 1 << 20,
    OnWillRenderObject = 1 << 21,
    OnPreCull = 1 << 22,
    OnPreRender = 1 << 23,
    OnPostRender = 1 << 24,
};

struct StateCheckFailure : engine::Error {
    using Error::Error;
};

/// Evaluates a condition at chosen moments of a debug run, and logs a `StateCheckFailure` whenever it is false.
class StateCheck : public CallbackListener {
public:
    static void Describe(engine::TypeBuilder<StateCheck>& type);

    float CheckAfterTime = 1;
    bool RepeatCheckTime = true;
    float RepeatEveryTime = 1;
    int CheckAfterFrames = 1;
    bool RepeatCheckFrame = true;
    int RepeatEveryFrame = 1;
    bool HasFailed = false;
    StateCheckEvent CheckEvents = StateCheckEvent::Start;
    std::shared_ptr<StateCheckAction> Action;
    int ChecksPerformed = 0;
    int CheckOnFrame = 0;

    std::shared_ptr<StateCheckAction> get_Action() const { return Action; }
    /// Points the action at this object and clears its paths.
    void set_Action(std::shared_ptr<StateCheckAction> action);

    void Check();
    engine::Routine CheckPeriodically();

    void Start() override;
    void Update() override;

private:
    bool Wants(StateCheckEvent event) const { return (static_cast<int>(CheckEvents) & static_cast<int>(event)) != 0; }
    void OnCallback(ProbeEvent event) override;
};

}  // namespace game
