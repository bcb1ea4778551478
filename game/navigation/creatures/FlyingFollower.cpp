/*
 * A flyer with a target steers toward it within a plane, adjusts its speed to hold a distance, and
 * rolls about its heading until it is upright. Start takes the plane's normal from the leader at
 * the end of the chain and its offset from the flyer's own position. In Update, Steer has to
 * precede Advance, which moves by the heading and speed just set. UpdateRoll comes last because it
 * measures the rotation just applied, and its result shows in the next frame.
 */
#include "game/navigation/creatures/FlyingFollower.h"

#include <algorithm>
#include <vector>

#include "engine/Scripting.h"
#include "engine/graphics/Gizmos.h"

namespace game {

using namespace engine;

namespace {

/// Degrees. A smaller tilt is rounding, which would otherwise double every frame into a whole barrel roll.
constexpr float kLevelTolerance = 0.1f;
/// Off its preferred distance by this much, it speeds up or brakes as hard as it can.
constexpr float kFullThrottleGap = 2;
constexpr float kBobPeriodSpread = 0.2f;

}  // namespace

void FlyingFollower::Describe(TypeBuilder<FlyingFollower>& type) {
    type.Base<Behaviour>();
    type.Field("Target", &FlyingFollower::Target);
    type.Field("PreferredDistance", &FlyingFollower::PreferredDistance);
    type.Field("Acceleration", &FlyingFollower::Acceleration);
    type.Field("MaxSpeed", &FlyingFollower::MaxSpeed);
    type.Field("TurnRate", &FlyingFollower::TurnRate);
    type.Field("MaxRollRate", &FlyingFollower::MaxRollRate);
    type.Field("BobPeriod", &FlyingFollower::BobPeriod);
    type.Field("BobAmplitude", &FlyingFollower::BobAmplitude);
    type.State("Heading", &FlyingFollower::Heading);
    type.State("Speed", &FlyingFollower::Speed);
    type.State("PlaneNormal", &FlyingFollower::PlaneNormal);
    type.State("Roll", &FlyingFollower::Roll);
    type.State("PlaneOrigin", &FlyingFollower::PlaneOrigin);
    type.State("BobTime", &FlyingFollower::BobTime);
    type.State("RollInitialized", &FlyingFollower::RollInitialized);
}

void FlyingFollower::Start() {
    Heading = GetTransform().Forward();
    PlaneNormal = FindLeader().GetTransform().Right();
    Speed = Roll = BobTime = 0;
    RollInitialized = false;
    PlaneOrigin = GetTransform().Position();
    BobPeriod *= Random::Range(1 - kBobPeriodSpread, 1 + kBobPeriodSpread);
}

const FlyingFollower& FlyingFollower::FindLeader() const {
    // Follows the Target links to a flyer that has none; a flyer without a target is its own
    // leader. The chain keeps those already met, so a ring such as A, B, A throws instead of
    // looping forever.
    std::vector<const FlyingFollower*> chain{this};
    while (const FlyingFollower* next = chain.back()->Target.Get()) {
        if (std::ranges::count(chain, next) > 0)
            throw RecursionError("flyers follow each other in a ring, with no leader");
        chain.push_back(next);
    }
    return *chain.back();
}

void FlyingFollower::Update() {
    if (!Target) return;
    Steer(Time::Delta());
    Advance(Time::Delta());

    // Takes the roll over from the pose the flyer was placed in. It starts at zero or below
    // because UpdateRoll can only add to it.
    if (!RollInitialized) Roll = -Vector3::Angle(GetTransform().Right(), PlaneNormal);
    RollInitialized = true;
    // The cross product is the up that belongs to a roll of 0: a heading of +z and a normal of +x
    // give +y.
    const Vector3 up = Quaternion::AngleAxis(Roll, Heading) * Vector3::Cross(Heading, PlaneNormal);
    GetTransform().SetRotation(Quaternion::LookRotation(Heading, up));
    UpdateRoll(Time::Delta());
}

void FlyingFollower::Steer(float deltaTime) {
    const Vector3 toTarget =
        Vector3::ProjectOnPlane(Target->GetTransform().Position() - GetTransform().Position(), PlaneNormal);
    // With a PreferredDistance of 5, a target 6 away gives 0.5, one 7 or more away gives 1, and
    // one 3 or less away gives -1.
    const float throttle = Mathf::Clamp((toTarget.Magnitude() - PreferredDistance) / kFullThrottleGap, -1.0f, 1.0f);
    // The lower bound of 0 lets a flyer that is too close brake to a halt, but not fly backwards.
    Speed = Mathf::Clamp(Speed + throttle * Acceleration * deltaTime, 0.0f, MaxSpeed);

    // Right on top of the target there is no direction to it, and a heading turned to nothing would flip the flyer.
    if (toTarget == Vector3::Zero()) return;
    const float maxTurn = TurnRate * deltaTime * Mathf::kDeg2Rad;
    Heading = Vector3::RotateTowards(Heading, toTarget.Normalized(), maxTurn, Mathf::kInfinity).Normalized();
}

void FlyingFollower::Advance(float deltaTime) {
    const Vector3 ahead = GetTransform().Position() + Heading * Speed * deltaTime;
    BobTime += deltaTime;
    // With a period of 4, a BobTime of 1 is a quarter wave, and the bob is at its full amplitude.
    const float bob = BobAmplitude * Mathf::Sin(BobTime * 2 * Mathf::kPi / BobPeriod);
    // The part of the position along the normal is replaced, not added to, so neither drift nor
    // earlier bobs pile up. The bob goes across the plane, not up and down in it.
    GetTransform().SetPosition(Vector3::ProjectOnPlane(ahead, PlaneNormal) +
                               (Vector3::Dot(PlaneOrigin, PlaneNormal) + bob) * PlaneNormal);
}

void FlyingFollower::UpdateRoll(float deltaTime) {
    const Vector3 level = Vector3::ProjectOnPlane(Vector3::Up(), GetTransform().Forward());
    const float tilt = Vector3::Angle(GetTransform().Up(), level);
    // Angle carries no sign, so the roll only grows. At 720 degrees a second, a frame of 0.02
    // seconds adds at most 14.4 degrees, and a smaller tilt is closed in one go.
    if (tilt > kLevelTolerance) Roll += Mathf::Clamp(tilt, -MaxRollRate * deltaTime, MaxRollRate * deltaTime);
}

void FlyingFollower::OnDrawGizmos() {
    if (!Target) return;
    Gizmos::SetColor(Color::Magenta());
    Gizmos::DrawLine(GetTransform().Position(), Target->GetTransform().Position());
    Gizmos::SetColor(Color::Cyan());
    Gizmos::DrawRay(GetTransform().Position(), Heading);
}

}  // namespace game
