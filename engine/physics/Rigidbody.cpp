/*
 * Takes a body through one physics step, from its transform to a velocity and back to the
 * transform. BeginStep, AddShape for its colliders, Accelerate and Move build on one another in
 * that order, through motion_ and solid_. Accelerate turns the gathered forces into a velocity in
 * motion_, and Move uses the velocity, support and correction that motion_ holds by then. A
 * kinematic body drops its forces and is not moved here.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/Scripting.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {
namespace {

constexpr float kMinMass = 1e-4f;
constexpr float kMinSize = 0.01f;
/// Radians a second. Contacts are found once a step, and cannot follow a faster spin.
constexpr float kMaxAngularSpeed = 25;
/// A supported body that stays slower than this, in units and in radians a second, is at rest after kSettleSeconds.
/// What is left of its motion then is the solver's error, which would make a stack creep.
constexpr float kRestSpeed = 0.015f;
constexpr float kSettleSeconds = 0.2f;
/// A supported body that rises or sinks more slowly than this is on level ground.
constexpr float kLevelSpeed = 0.004f;

// Without the clamp a strong drag would reverse the motion: 60 over 0.02 s gives 1 - 1.2 = -0.2,
// which becomes 0.
float Damping(float drag, float deltaTime) { return Mathf::Clamp01(1 - drag * deltaTime); }

}  // namespace

void Rigidbody::Describe(TypeBuilder<Rigidbody>& type) {
    type.Base<Component>();
    type.Field("Mass", &Rigidbody::Mass);
    type.Field("Drag", &Rigidbody::Drag);
    type.Field("AngularDrag", &Rigidbody::AngularDrag);
    type.Field("UseGravity", &Rigidbody::UseGravity);
    type.Field("IsKinematic", &Rigidbody::IsKinematic);
    type.Field("FreezeRotation", &Rigidbody::FreezeRotation);
    type.Field("Velocity", &Rigidbody::Velocity);
    type.Field("AngularVelocity", &Rigidbody::AngularVelocity);
}

void Rigidbody::Awake() { PhysicsWorld::Get().Bodies().Add(*this); }

void Rigidbody::BeginStep() {
    // The centre is the transform's position for now: AddShape measures from it, and Accelerate
    // then shifts it to the middle of the colliders.
    motion_ = {GetTransform().Position(), GetTransform().Rotation()};
    solid_ = {{}, Vector3::One()};
    shapeCount_ = 0;
    isBall_ = false;
}

void Rigidbody::AddShape(const Shape& shape) {
    const Quaternion turnBack = Quaternion::Inverse(motion_.rotation);
    Shape local = shape;
    local.center = turnBack * (shape.center - motion_.center);
    for (Vector3& axis : local.axes) axis = turnBack * axis;

    const bool isFirst = ++shapeCount_ == 1;
    // A second shape makes this false again, so only a body with a single sphere counts as a ball.
    isBall_ = isFirst && shape.kind == Shape::Kind::Sphere;
    if (isFirst) solid_ = local.WorldBounds();
    solid_.Encapsulate(local.WorldBounds());
}

// Treats the body as a solid box, or a solid ball, that fills solid_. At mass 1 a unit cube gives
// 12 / (1 + 1) = 6 about each axis, and a ball 1 wide gives 10.
Vector3 Rigidbody::InverseInertia() const {
    if (FreezeRotation) return {};
    const Vector3 size = Vector3::Max(solid_.size, Vector3::One() * kMinSize);
    const Vector3 squared = Vector3::Scale(size, size);
    if (isBall_) return Vector3::One() * (10 * motion_.inverseMass / squared.x);
    return 12 * motion_.inverseMass *
           Vector3{1 / (squared.y + squared.z), 1 / (squared.x + squared.z), 1 / (squared.x + squared.y)};
}

void Rigidbody::Accelerate(float deltaTime) {
    // Taken even from a kinematic body, or they would pile up and act all at once when it stops
    // being kinematic.
    const Vector3 force = std::exchange(force_, {});
    const Vector3 torque = std::exchange(torque_, {});
    if (IsKinematic) return;

    motion_.center += motion_.rotation * solid_.center;
    motion_.inverseMass = 1 / Mathf::Max(Mass, kMinMass);
    motion_.inverseInertia = InverseInertia();

    const Vector3 acceleration = force * motion_.inverseMass + (UseGravity ? Physics::kGravity : Vector3::Zero());
    const Vector3 velocity = (Velocity + acceleration * deltaTime) * Damping(Drag, deltaTime);
    const Vector3 spin = (AngularVelocity + motion_.Spin(torque * deltaTime)) * Damping(AngularDrag, deltaTime);
    if (!velocity.IsFinite() || !spin.IsFinite()) {
        Log::Error("the body's velocity is not finite; it is stopped", this);
        return;
    }
    motion_.velocity = velocity;
    motion_.angularVelocity = FreezeRotation ? Vector3::Zero() : Vector3::ClampMagnitude(spin, kMaxAngularSpeed);
}

void Rigidbody::Move(float deltaTime) {
    if (IsKinematic) return;
    Velocity = motion_.velocity;
    AngularVelocity = motion_.angularVelocity;
    if (motion_.isSupported && Mathf::Abs(Velocity.y) < kLevelSpeed) Velocity.y = 0;
    const bool isSlow =
        motion_.isSupported && Velocity.Magnitude() < kRestSpeed && AngularVelocity.Magnitude() < kRestSpeed;
    slowSeconds_ = isSlow ? slowSeconds_ + deltaTime : 0;
    if (slowSeconds_ > kSettleSeconds) Velocity = AngularVelocity = {};

    // The correction shifts the body without entering its velocity, so it adds no speed to later
    // steps.
    const Vector3 shift = Velocity * deltaTime + motion_.correction;
    if (shift.Equals({}) && AngularVelocity.Equals({})) return;
    const float degrees = AngularVelocity.Magnitude() * deltaTime * Mathf::kRad2Deg;
    const Quaternion rotation = (Quaternion::AngleAxis(degrees, AngularVelocity) * motion_.rotation).Normalized();
    GetTransform().SetRotation(rotation);
    // The body turns about the middle of its colliders, so its origin swings round that. With the
    // middle 1 above an origin at (0, 0, 0), a quarter turn about z puts the origin at (0, 1, 0) -
    // (-1, 0, 0) = (1, 1, 0).
    GetTransform().SetPosition(motion_.center + shift - rotation * solid_.center);
}

}  // namespace engine
