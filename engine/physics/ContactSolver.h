#pragma once

#include <vector>

#include "engine/physics/Shape.h"

namespace engine {

/// A body's motion during one step, in world space. By default it is immovable.
struct BodyMotion {
    Vector3 center;  ///< of mass
    Quaternion rotation;
    Vector3 velocity;
    Vector3 angularVelocity;  ///< radians a second
    float inverseMass = 0;
    Vector3 inverseInertia;  ///< about the body's own axes

    Vector3 correction;        ///< the move that takes it out of what it overlaps; it adds no speed
    bool isSupported = false;  ///< something below bears its weight

    /// The change of angular velocity that an angular impulse brings.
    Vector3 Spin(Vector3 angularImpulse) const;
    Vector3 VelocityAt(Vector3 point) const;
    void Push(Vector3 impulse, Vector3 point);
    /// The speed that a unit impulse along a direction gives to the point where it acts.
    float Mobility(Vector3 direction, Vector3 point) const;
};

/// Keeps bodies out of each other by sequential impulses, with friction and no bounce.
///
/// A contact may still be apart: the bodies then close the gap and no more, so nothing tunnels however fast it falls.
class ContactSolver {
public:
    /// Surfaces this near count as touching, which lets a body rest without jitter.
    static constexpr float kSkin = 0.005f;

    /// Both bodies must stay where they are in memory until Solve.
    void Add(BodyMotion& a, BodyMotion& b, const ContactPoint& contact);
    /// Sets the velocities and corrections of the bodies added since the last call.
    void Solve(float deltaTime);

private:
    struct Constraint {
        BodyMotion* a;
        BodyMotion* b;
        ContactPoint contact;
        float normalImpulse = 0;
        Vector3 frictionImpulse;

        Vector3 RelativeVelocity() const;
        float Mass(Vector3 direction) const;
        void Push(Vector3 impulse) const;

        void StopApproach(float deltaTime);
        void StopSliding();
        void RemoveOverlap() const;
        void NoteSupport() const;
    };

    std::vector<Constraint> constraints_;
};

}  // namespace engine
