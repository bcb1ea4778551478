/*
 * A tap turns gravity on and shrinks the collider; meeting the marked object's collider places a
 * splash and schedules ResetBall, which hangs the ball up again.
 */
#include "game/navigation/creatures/BallReset.h"

#include "engine/Scripting.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/mechanisms/targets/TapEffectSpawner.h"

namespace game {

using namespace engine;

namespace {

/// While it hangs, its collider is a generous target for a finger.
constexpr float kHangingRadius = 4;
constexpr float kFallingRadius = 1;
constexpr float kSplashHeight = 1;
constexpr float kResetDelay = 4;

}  // namespace

void BallReset::Describe(TypeBuilder<BallReset>& type) {
    type.Base<ActivatableTarget>();
    type.State("StartPosition", &BallReset::StartPosition);
    type.State("Ball", &BallReset::Ball);
    type.State("Collider", &BallReset::Collider);
    type.Method("ResetBall", &BallReset::ResetBall);
    type.Method("ScheduleReset", &BallReset::ScheduleReset);
}

void BallReset::Start() {
    Ball = Scene::Find(kMarkedObjectName);
    Collider = GetComponent<SphereCollider>();
    StartPosition = GetTransform().Position();
    // Comes last, because ResetBall uses both the collider and the start position set above.
    ResetBall();
}

void BallReset::ResetBall() {
    Collider->Radius = kHangingRadius;
    Rigidbody& body = *GetComponent<Rigidbody>();
    body.UseGravity = false;
    // Turning gravity off does not stop a body that is already moving, so the speed of the fall is
    // cleared too.
    body.Velocity = Vector3::Zero();
    GetTransform().SetPosition(StartPosition);
}

// The method is called by its name, so the string must change along with it.
void BallReset::ScheduleReset() { Invoke("ResetBall", kResetDelay); }

void BallReset::Activate(const TouchRecord& touch) {
    ActivatableTarget::Activate(touch);
    GetComponent<Rigidbody>()->UseGravity = true;
    Collider->Radius = kFallingRadius;
}

void BallReset::OnTriggerEnter(engine::Collider& other) {
    if (Ball->GetComponent<engine::Collider>() != &other) return;
    // The splash takes x and z from the ball but has a fixed height.
    Ball->GetComponent<TapEffectSpawner>()->PlaceNext(GetTransform().Position().WithY(kSplashHeight));
    ScheduleReset();
}

}  // namespace game
