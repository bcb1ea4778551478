/*
 * Turns the engine's many callbacks into calls of one pure virtual operation that receives an enum
 * value. A derived class implements `OnCallback` and compares the value with the one it waits for,
 * as `EventProbe` does. The callbacks' arguments are dropped on the way, so a derived class learns
 * which callback ran but not with what collider, level or pause flag. `Start` and `Update` are not
 * forwarded; a derived class that wants them has to raise them itself.
 */
#pragma once

#include "engine/scene/Behaviour.h"

namespace game {

/// The moments at which a test's component can act.
enum class ProbeEvent {
    // Not an engine callback: `EventProbe` raises this and `AfterFrames` from its own `Update`.
    AfterSeconds,
    AfterFrames,
    Start,
    Update,
    FixedUpdate,
    LateUpdate,
    OnDestroy,
    OnEnable,
    OnDisable,
    OnGUI,
    OnDrawGizmos,
    OnApplicationPause,
    OnApplicationQuit,
    OnLevelWasLoaded,
    OnTriggerEnter,
    OnTriggerStay,
    OnTriggerExit,
    OnCollisionEnter,
    OnCollisionStay,
    OnCollisionExit,
    OnBecameVisible,
    OnBecameInvisible,
    OnWillRenderObject,
    OnPreCull,
    OnPreRender,
    OnPostRender,
};

/// Funnels every engine callback but `Awake`, `Start` and `Update` into one operation.
class CallbackListener : public engine::Behaviour {
public:
    static void Describe(engine::TypeBuilder<CallbackListener>& type);

    // A derived class that overrides this must call it too, or the renderer is not put under
    // visibility watch.
    void Awake() override;
    void FixedUpdate() override { OnCallback(ProbeEvent::FixedUpdate); }
    void LateUpdate() override { OnCallback(ProbeEvent::LateUpdate); }
    void OnDestroy() override { OnCallback(ProbeEvent::OnDestroy); }
    void OnEnable() override { OnCallback(ProbeEvent::OnEnable); }
    void OnDisable() override { OnCallback(ProbeEvent::OnDisable); }
    void OnGUI() override { OnCallback(ProbeEvent::OnGUI); }
    void OnDrawGizmos() override { OnCallback(ProbeEvent::OnDrawGizmos); }
    void OnApplicationPause(bool) override { OnCallback(ProbeEvent::OnApplicationPause); }
    void OnApplicationQuit() override { OnCallback(ProbeEvent::OnApplicationQuit); }
    void OnLevelWasLoaded(int) override { OnCallback(ProbeEvent::OnLevelWasLoaded); }
    void OnTriggerEnter(engine::Collider&) override { OnCallback(ProbeEvent::OnTriggerEnter); }
    void OnTriggerStay(engine::Collider&) override { OnCallback(ProbeEvent::OnTriggerStay); }
    void OnTriggerExit(engine::Collider&) override { OnCallback(ProbeEvent::OnTriggerExit); }
    void OnCollisionEnter(const engine::Collision&) override { OnCallback(ProbeEvent::OnCollisionEnter); }
    void OnCollisionStay(const engine::Collision&) override { OnCallback(ProbeEvent::OnCollisionStay); }
    void OnCollisionExit(const engine::Collision&) override { OnCallback(ProbeEvent::OnCollisionExit); }
    void OnBecameVisible() override { OnCallback(ProbeEvent::OnBecameVisible); }
    void OnBecameInvisible() override { OnCallback(ProbeEvent::OnBecameInvisible); }
    void OnWillRenderObject() override { OnCallback(ProbeEvent::OnWillRenderObject); }
    void OnPreCull() override { OnCallback(ProbeEvent::OnPreCull); }
    void OnPreRender() override { OnCallback(ProbeEvent::OnPreRender); }
    void OnPostRender() override { OnCallback(ProbeEvent::OnPostRender); }

protected:
    // Called once per forwarded callback, so a recurring one such as `LateUpdate` arrives again
    // and again.
    virtual void OnCallback(ProbeEvent event) = 0;
};

}  // namespace game
