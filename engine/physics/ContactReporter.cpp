/*
 * Turns the pairs found in each step into Enter, Stay and Exit callbacks. Pairs gather in current_
 * through Add; Report compares them with last_, notifies both sides, and then makes current_ the
 * new last_. Each side tells its own object and, if that is another one, the object of its body.
 * Callbacks run game code, so references are checked again between calls.
 */
#include "engine/physics/ContactReporter.h"

#include <algorithm>

#include "engine/physics/Rigidbody.h"

namespace engine {
namespace {

/// The callbacks for one stage of a contact.
struct Callbacks {
    std::string_view triggerName;
    void (Component::*trigger)(Collider&);
    std::string_view collisionName;
    void (Component::*collision)(const Collision&);
};

constexpr Callbacks kEnter{"OnTriggerEnter", &Component::OnTriggerEnter, "OnCollisionEnter",
                           &Component::OnCollisionEnter};
constexpr Callbacks kStay{"OnTriggerStay", &Component::OnTriggerStay, "OnCollisionStay", &Component::OnCollisionStay};
constexpr Callbacks kExit{"OnTriggerExit", &Component::OnTriggerExit, "OnCollisionExit", &Component::OnCollisionExit};

void Notify(GameObject& object, Collider& other, bool isTrigger, const Callbacks& stage) {
    if (isTrigger) {
        object.Notify(stage.triggerName, [&](Component& each) { (each.*stage.trigger)(other); });
    } else {
        object.Notify(stage.collisionName, [&](Component& each) { (each.*stage.collision)({other}); });
    }
}

void Notify(const Ref<Collider>& own, const Ref<Collider>& other, bool isTrigger, const Callbacks& stage) {
    if (!own || !other) return;
    GameObject& object = own->GetGameObject();
    const Ref<Rigidbody> body = own->AttachedRigidbody();
    Notify(object, *other, isTrigger, stage);
    // The first call may have destroyed other, hence the second test. A body on the collider's own
    // object has been told already.
    if (body && other && &body->GetGameObject() != &object) Notify(body->GetGameObject(), *other, isTrigger, stage);
}

void Notify(const ColliderPair& pair, const Callbacks& stage) {
    // A pair with a disabled or destroyed member makes no callbacks, Exit included.
    if (!pair.first || !pair.second || !pair.first->IsActiveAndEnabled() || !pair.second->IsActiveAndEnabled()) return;
    Notify(pair.first, pair.second, pair.isTrigger, stage);
    Notify(pair.second, pair.first, pair.isTrigger, stage);
}

bool Contains(const std::vector<ColliderPair>& sorted, const ColliderPair& pair) {
    const auto found = std::ranges::lower_bound(sorted, pair.ids, {}, &ColliderPair::ids);
    // A pair whose trigger flag changed counts as another pair: it gets Exit of the old kind and
    // Enter of the new.
    return found != sorted.end() && found->ids == pair.ids && found->isTrigger == pair.isTrigger;
}

}  // namespace

ColliderPair::ColliderPair(Collider& one, Collider& other)
    : ids(one.GetInstanceId(), other.GetInstanceId()),
      first(one),
      second(other),
      isTrigger(one.IsTrigger || other.IsTrigger) {
    // Ids 9 and 4 become (4, 9), so the order of the arguments does not affect comparison. first
    // and second keep that order.
    if (ids.first > ids.second) std::swap(ids.first, ids.second);
}

void ContactReporter::Report() {
    // Contains searches by halves and needs sorted input; last_ was sorted in its own step.
    std::ranges::sort(current_, {}, &ColliderPair::ids);
    for (const ColliderPair& pair : last_) {
        if (!Contains(current_, pair)) Notify(pair, kExit);
    }
    for (const ColliderPair& pair : current_) Notify(pair, Contains(last_, pair) ? kStay : kEnter);
    last_.swap(current_);
    current_.clear();
}

}  // namespace engine
