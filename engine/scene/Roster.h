#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/types/Type.h"
#include "engine/scene/Component.h"

namespace engine {

/// The part of `Roster` that does not need the components' type.
class UntypedRoster {
protected:
    explicit UntypedRoster(std::optional<Callback> phase) : phase_(phase) {}

    /// Tidies the list before an outermost walk, and keeps it as it is during one.
    struct Walk {
        explicit Walk(UntypedRoster& walked);
        ~Walk() { --roster.walks_; }
        UntypedRoster& roster;
    };

    void AddComponent(Component& component);
    void Tidy();

    std::vector<Ref<Component>> refs_;
    std::vector<Component*>
        components_;  ///< `refs_` at the last tidying; good for a walk, since nothing is freed in one
    std::optional<Callback> phase_;
    std::uint64_t tidyAt_ = 0;
    int walks_ = 0;
};

/// How a part of the engine keeps track of its components: each joins once, usually in `Awake`, and drops out when it
/// is destroyed. Keep the roster in a slot.
template <class T>
class Roster : UntypedRoster {
public:
    /// With a phase, the types' order numbers for it come before hierarchy order.
    explicit Roster(std::optional<Callback> phase = {}) : UntypedRoster(phase) {}

    void Add(T& component) { AddComponent(component); }

    /// Visits those that are active and enabled, in hierarchy order. `visit` may create and destroy anything; what
    /// joins meanwhile waits for the next walk.
    template <class Visit>
    void ForEach(Visit&& visit) {
        const Walk walk(*this);
        for (std::size_t i = 0, count = components_.size(); i < count; ++i) {
            if (components_[i]->IsActiveAndEnabled()) visit(*static_cast<T*>(components_[i]));
        }
    }
};

}  // namespace engine
