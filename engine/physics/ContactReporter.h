#pragma once

#include <utility>
#include <vector>

#include "engine/physics/Collider.h"

namespace engine {

/// Two colliders that touch.
struct ColliderPair {
    ColliderPair(Collider& one, Collider& other);

    std::pair<int, int> ids;  ///< ascending
    Ref<Collider> first;
    Ref<Collider> second;
    bool isTrigger;
};

/// Compares who touches in this step with the last, and makes the trigger and collision callbacks.
class ContactReporter {
public:
    const std::vector<ColliderPair>& LastPairs() const { return last_; }

    /// Once for each pair.
    void Add(const ColliderPair& pair) { current_.push_back(pair); }
    /// Ends the step.
    void Report();

private:
    std::vector<ColliderPair> last_;  ///< by ids
    std::vector<ColliderPair> current_;
};

}  // namespace engine
