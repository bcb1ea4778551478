#pragma once

#include "engine/physics/ContactSolver.h"
#include "engine/scene/Component.h"

namespace engine {

/// Hands its object's motion to physics. Setting the transform puts the body there, at the same velocity.
class Rigidbody final : public Component {
public:
    static void Describe(TypeBuilder<Rigidbody>& type);

    float Mass = 1;
    float Drag = 0;  ///< the share of the velocity lost in a second
    float AngularDrag = 0.05f;
    bool UseGravity = true;
    bool IsKinematic = false;  ///< moved by its transform alone
    bool FreezeRotation = false;
    Vector3 Velocity;         ///< y is exactly 0 while it rests or rolls on level ground
    Vector3 AngularVelocity;  ///< radians a second, about world axes

    /// In world space; both act for the length of the next physics step.
    void AddForce(Vector3 force) { force_ += force; }
    void AddTorque(Vector3 torque) { torque_ += torque; }

    void Awake() override;

private:
    friend class PhysicsWorld;

    void BeginStep();
    void AddShape(const Shape& shape);
    void Accelerate(float deltaTime);
    void Move(float deltaTime);
    Vector3 InverseInertia() const;

    Vector3 force_;
    Vector3 torque_;
    float slowSeconds_ = 0;

    // Good for one step.
    BodyMotion motion_;
    Bounds solid_;  ///< around its colliders, along its own axes
    int shapeCount_ = 0;
    bool isBall_ = false;
};

}  // namespace engine
