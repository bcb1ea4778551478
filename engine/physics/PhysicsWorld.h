#pragma once

#include <vector>

#include "engine/core/Slot.h"
#include "engine/physics/ContactReporter.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Roster.h"

namespace engine {

/// The scene's colliders and bodies, and the step that moves them.
///
/// Only colliders that have a body or have moved look for contacts, each among all the others: a level has much scenery
/// and few moving parts.
class PhysicsWorld {
public:
    static PhysicsWorld& Get() { return Slot<PhysicsWorld>(); }

    Roster<Collider>& Colliders() { return colliders_; }
    Roster<Rigidbody>& Bodies() { return bodies_; }

    void Step(float deltaTime);

private:
    /// A collider as this step sees it.
    struct Proxy {
        Collider* collider;
        int id;
        Rigidbody* body;
        Shape shape;
        Vector3 low{};  ///< the corners of the space that it can reach in this step
        Vector3 high{};
        float travel = 0;  ///< the furthest that any point of it can move
        bool seeksContacts = false;

        bool IsDynamic() const { return body && !body->IsKinematic; }
        bool IsNear(const Proxy& other) const;
        /// Of two that both seek contacts, one does it for the pair; a dynamic one always meets the scenery itself.
        bool Leads(const Proxy& other) const;
    };

    static const Proxy* FindProxy(const std::vector<Proxy>& proxies, const Ref<Collider>& collider);
    void GatherProxies(bool hasBodies);
    static void MeasureReach(Proxy& proxy, float deltaTime);
    void KeepRestingPairs();
    void FindContactsOf(const Proxy& proxy);
    void Collide(const Proxy& proxy, const Proxy& other);

    Roster<Collider> colliders_;
    Roster<Rigidbody> bodies_;
    ContactSolver solver_;
    ContactReporter reporter_;
    BodyMotion scenery_;

    std::vector<Proxy> proxies_;
    std::vector<Proxy> lastProxies_;  ///< their pointers may dangle
    std::vector<ContactPoint> contacts_;
    std::vector<ContactPoint> sceneryContacts_;
};

}  // namespace engine
