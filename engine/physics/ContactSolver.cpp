/*
 * Finds impulses that stop bodies from approaching and sliding at their contacts, then position
 * corrections for overlaps. Add collects constraints, and Solve runs over them repeatedly, since
 * each push disturbs the neighbouring contacts. The results are written straight into the
 * BodyMotion objects. A contact's normal points from a to b, so a positive impulse drives the two
 * apart.
 */
#include "engine/physics/ContactSolver.h"

namespace engine {
namespace {

constexpr int kVelocityIterations = 24;
constexpr int kOverlapIterations = 4;
// Friction at this share of the normal impulse can hold a body on a slope of up to about 27
// degrees, whose tangent is 0.5.
constexpr float kFriction = 0.5f;
/// The share of an overlap that one step removes.
constexpr float kOverlapRecovery = 0.5f;
/// Surfaces steeper than 60 degrees are walls.
constexpr float kMinSupportNormalY = 0.5f;

}  // namespace

Vector3 BodyMotion::Spin(Vector3 angularImpulse) const {
    // inverseInertia is given along the body's own axes, so the impulse is turned into them,
    // scaled and turned back.
    return rotation * Vector3::Scale(inverseInertia, Quaternion::Inverse(rotation) * angularImpulse);
}

Vector3 BodyMotion::VelocityAt(Vector3 point) const {
    return velocity + Vector3::Cross(angularVelocity, point - center);
}

void BodyMotion::Push(Vector3 impulse, Vector3 point) {
    if (inverseMass == 0) return;
    velocity += impulse * inverseMass;
    angularVelocity += Spin(Vector3::Cross(point - center, impulse));
}

float BodyMotion::Mobility(Vector3 direction, Vector3 point) const {
    if (inverseMass == 0) return 0;
    const Vector3 lever = Vector3::Cross(point - center, direction);
    // A push in line with the center has no lever, so only inverseMass remains; off center, the
    // spin adds to it.
    return inverseMass + Vector3::Dot(lever, Spin(lever));
}

void ContactSolver::Add(BodyMotion& a, BodyMotion& b, const ContactPoint& contact) {
    // Two immovable bodies would make Mass divide by zero.
    if (a.inverseMass + b.inverseMass > 0) constraints_.push_back({&a, &b, contact, 0, {}});
}

void ContactSolver::Solve(float deltaTime) {
    for (int i = 0; i < kVelocityIterations; ++i) {
        // Friction goes first so that each round ends with the approach stopped. Its limit comes
        // from the normal impulse of the round before.
        for (Constraint& constraint : constraints_) constraint.StopSliding();
        for (Constraint& constraint : constraints_) constraint.StopApproach(deltaTime);
    }
    for (int i = 0; i < kOverlapIterations; ++i) {
        for (const Constraint& constraint : constraints_) constraint.RemoveOverlap();
    }
    for (const Constraint& constraint : constraints_) constraint.NoteSupport();
    constraints_.clear();
}

Vector3 ContactSolver::Constraint::RelativeVelocity() const {
    return b->VelocityAt(contact.point) - a->VelocityAt(contact.point);
}

float ContactSolver::Constraint::Mass(Vector3 direction) const {
    return 1 / (a->Mobility(direction, contact.point) + b->Mobility(direction, contact.point));
}

void ContactSolver::Constraint::Push(Vector3 impulse) const {
    a->Push(-impulse, contact.point);
    b->Push(impulse, contact.point);
}

void ContactSolver::Constraint::StopApproach(float deltaTime) {
    // Bodies still apart may close the gap within the step: 0.02 apart with a step of 0.02 seconds
    // allows a speed of 1.
    const float allowed = contact.separation > kSkin ? contact.separation / deltaTime : 0;
    const float excess = -Vector3::Dot(RelativeVelocity(), contact.normal) - allowed;
    // The running total is clamped, not the single push, so a later round can take back too much:
    // a total of 3 and a change of -5 push by -3 and end at 0.
    const float total = Mathf::Max(normalImpulse + excess * Mass(contact.normal), 0.0f);
    Push(contact.normal * (total - normalImpulse));
    normalImpulse = total;
}

void ContactSolver::Constraint::StopSliding() {
    const Vector3 slip = Vector3::ProjectOnPlane(RelativeVelocity(), contact.normal);
    // Without slip the direction is zero and Mass falls back on the inverse masses alone, so
    // nothing divides by zero.
    const Vector3 wanted = frictionImpulse - slip * Mass(slip.Normalized());
    const Vector3 total = Vector3::ClampMagnitude(wanted, kFriction * normalImpulse);
    Push(total - frictionImpulse);
    frictionImpulse = total;
}

void ContactSolver::Constraint::RemoveOverlap() const {
    const float removed = Vector3::Dot(b->correction - a->correction, contact.normal);
    // Counting what other contacts have already removed keeps several contacts from adding up. A
    // separation of -0.045 leaves (0.045 - 0.005) * 0.5 = 0.02 to remove, or 0.01 for each of two
    // equal masses.
    const float left = (-contact.separation - kSkin) * kOverlapRecovery - removed;
    if (contact.separation >= -kSkin || left <= 0) return;
    const Vector3 shift = contact.normal * (left / (a->inverseMass + b->inverseMass));
    a->correction -= shift * a->inverseMass;
    b->correction += shift * b->inverseMass;
}

void ContactSolver::Constraint::NoteSupport() const {
    // A contact that carries no impulse bears no weight, however near it is.
    if (normalImpulse <= 0) return;
    if (contact.normal.y > kMinSupportNormalY) b->isSupported = true;
    if (contact.normal.y < -kMinSupportNormalY) a->isSupported = true;
}

}  // namespace engine
