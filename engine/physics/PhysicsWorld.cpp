/*
 * Runs the physics step: it lists the colliders as proxies, finds who is near whom, solves the
 * contacts, moves the bodies and reports the touches. Bodies and moved colliders seek contacts;
 * pairs in which neither does are carried over from the step before. Each found pair goes to the
 * reporter if it touches, and to the solver if it is solid and has a dynamic member. proxies_ and
 * lastProxies_ change places each step, so that a change of shape can be noticed.
 */
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>

namespace engine {
namespace {

constexpr float kSkin = ContactSolver::kSkin;
/// A trigger must be entered: a block that merely lies against it does not count.
constexpr float kTriggerMargin = -1e-4f;

/// True for the edge of the next tile in a level floor, which would trip a rolling ball: it lies in the plane of a
/// surface that the ball is on.
bool IsSeam(const ContactPoint& contact, const std::vector<ContactPoint>& all, const Shape& ball) {
    const auto surfacePoint = [&ball](const ContactPoint& of) { return of.normal * (ball.Radius() + of.separation); };
    return std::ranges::any_of(all, [&](const ContactPoint& floor) {
        const float height = Vector3::Dot(surfacePoint(floor) - surfacePoint(contact), floor.normal);
        // The floor must be strictly nearer, so a contact cannot rule out itself. For a ball of
        // radius 0.5 resting on a tile, an edge in the same plane 0.3 to the side has separation
        // 0.083 and height 0, so it is a seam; a step 0.1 high stays a contact.
        return floor.separation < contact.separation && height < kSkin;
    });
}

}  // namespace

bool PhysicsWorld::Proxy::IsNear(const Proxy& other) const {
    return low.x <= other.high.x && other.low.x <= high.x && low.y <= other.high.y && other.low.y <= high.y &&
           low.z <= other.high.z && other.low.z <= high.z;
}

bool PhysicsWorld::Proxy::Leads(const Proxy& other) const {
    if (!other.seeksContacts) return true;
    // When both seek, exactly one may lead, or the pair would be added twice. The dynamic one
    // does, so a pair with one dynamic member has it as proxy in Collide.
    return IsDynamic() != other.IsDynamic() ? IsDynamic() : id < other.id;
}

void PhysicsWorld::Step(float deltaTime) {
    bool hasBodies = false;
    bodies_.ForEach([&hasBodies](Rigidbody& body) {
        body.BeginStep();
        hasBodies = true;
    });
    // Comes after BeginStep on each body, since it hands the bodies their shapes anew, and before
    // Accelerate.
    GatherProxies(hasBodies);
    bodies_.ForEach([deltaTime](Rigidbody& body) { body.Accelerate(deltaTime); });

    // Needs the velocities that Accelerate leaves, and must finish for all proxies before pairs
    // are tested, since IsNear reads both boxes.
    for (Proxy& proxy : proxies_) MeasureReach(proxy, deltaTime);
    KeepRestingPairs();
    for (const Proxy& proxy : proxies_) {
        if (proxy.seeksContacts) FindContactsOf(proxy);
    }
    solver_.Solve(deltaTime);
    bodies_.ForEach([deltaTime](Rigidbody& body) { body.Move(deltaTime); });

    // Last, since game code may change anything.
    reporter_.Report();
}

const PhysicsWorld::Proxy* PhysicsWorld::FindProxy(const std::vector<Proxy>& proxies, const Ref<Collider>& collider) {
    if (!collider || collider->proxyIndex_ >= proxies.size()) return nullptr;
    const Proxy& proxy = proxies[collider->proxyIndex_];
    // The stored index may be stale, or belong to a step that this collider was not in; the id
    // settles it.
    return proxy.id == collider->GetInstanceId() ? &proxy : nullptr;
}

void PhysicsWorld::GatherProxies(bool hasBodies) {
    // Colliders and bodies in the old list may be gone by now, so only its ids and shapes are
    // read.
    lastProxies_.swap(proxies_);
    proxies_.clear();
    colliders_.ForEach([&](Collider& collider) {
        // Without bodies the search up the hierarchy is skipped for each collider.
        Rigidbody* body = hasBodies ? collider.AttachedRigidbody().Get() : nullptr;
        // A collider whose body is inactive counts as scenery.
        if (body && !body->IsActiveAndEnabled()) body = nullptr;

        Proxy proxy{&collider, collider.GetInstanceId(), body, collider.WorldShape()};
        // Must come before proxyIndex_ is overwritten below, as the index still refers to the old
        // list here.
        const Proxy* last = FindProxy(lastProxies_, collider);
        proxy.seeksContacts = body || (last && last->shape != proxy.shape);
        if (body && !collider.IsTrigger) body->AddShape(proxy.shape);

        collider.proxyIndex_ = proxies_.size();
        proxies_.push_back(proxy);
    });
}

void PhysicsWorld::MeasureReach(Proxy& proxy, float deltaTime) {
    if (proxy.IsDynamic()) {
        const BodyMotion& motion = proxy.body->motion_;
        // No point of the shape turns about its center faster than the angular speed times the
        // half diagonal.
        const float swing = motion.angularVelocity.Magnitude() * proxy.shape.halfSize.Magnitude();
        proxy.travel = (motion.VelocityAt(proxy.shape.center).Magnitude() + swing) * deltaTime;
    }
    Bounds reach = proxy.shape.WorldBounds();
    reach.Expand(2 * (proxy.travel + kSkin));
    proxy.low = reach.Min();
    proxy.high = reach.Max();
}

void PhysicsWorld::KeepRestingPairs() {
    for (const ColliderPair& pair : reporter_.LastPairs()) {
        const Proxy* first = FindProxy(proxies_, pair.first);
        const Proxy* second = FindProxy(proxies_, pair.second);
        // FindContactsOf passes over such pairs, so without this Report would send Exit for two
        // colliders that merely lie still.
        if (first && second && !first->seeksContacts && !second->seeksContacts) reporter_.Add(pair);
    }
}

void PhysicsWorld::FindContactsOf(const Proxy& proxy) {
    sceneryContacts_.clear();
    for (const Proxy& other : proxies_) {
        const bool isSameBody = proxy.body && proxy.body == other.body;
        // A proxy without a body also meets itself here; Leads refuses it, since its id is not
        // less than itself.
        if (proxy.IsNear(other) && !isSameBody && proxy.Leads(other)) Collide(proxy, other);
    }
    // Seams show only by comparison, so the contacts with scenery wait until all neighbours are
    // done. There are some only if proxy is dynamic, so its body is not null here.
    for (const ContactPoint& contact : sceneryContacts_) {
        if (proxy.shape.kind == Shape::Kind::Sphere && IsSeam(contact, sceneryContacts_, proxy.shape)) continue;
        solver_.Add(proxy.body->motion_, scenery_, contact);
    }
}

void PhysicsWorld::Collide(const Proxy& proxy, const Proxy& other) {
    const ColliderPair pair(*proxy.collider, *other.collider);
    contacts_.clear();
    // Solid shapes are matched across the gap they could close in this step: travels of 0.2 and
    // 0.1 give a margin of 0.305. The solver thus hears of a contact before the bodies meet.
    FindContacts(proxy.shape, other.shape, pair.isTrigger ? kTriggerMargin : kSkin + proxy.travel + other.travel,
                 contacts_);
    // Contacts still apart go to the solver but do not count as touching. The pair is added once,
    // however many points it has.
    if (std::ranges::any_of(contacts_, [](const ContactPoint& contact) { return contact.separation <= kSkin; }))
        reporter_.Add(pair);
    if (pair.isTrigger || !proxy.IsDynamic()) return;

    for (const ContactPoint& contact : contacts_) {
        if (other.IsDynamic()) {
            solver_.Add(proxy.body->motion_, other.body->motion_, contact);
        } else {
            sceneryContacts_.push_back(contact);
        }
    }
}

}  // namespace engine
