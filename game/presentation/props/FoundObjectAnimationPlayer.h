#pragma once

#include <string_view>

#include "game/flow/activation/ActivatableTarget.h"

namespace engine {
class Animation;
}  // namespace engine

namespace game {

class RigidbodyWatcher;

/// A container that opens on a tap and shows whether a watched body has arrived. Once it has, the container stays shut.
class FoundObjectAnimationPlayer : public ActivatableTarget {
public:
    static void Describe(engine::TypeBuilder<FoundObjectAnimationPlayer>& type);

    static constexpr std::string_view kWatcherName = "ArrivalWatcher";

    bool Found = false;   ///< the first state flag, so this is what a condition on the container reads
    bool Opened = false;  ///< taps are ignored
    engine::Ref<engine::Animation> BoxAnimation;  ///< its default clip opens the lid, and shuts it backwards
    engine::Ref<engine::GameObject> FoundObject;
    engine::Ref<engine::GameObject> EmptyObject;
    engine::Ref<engine::GameObject> HiddenWhenFound;
    engine::Ref<RigidbodyWatcher> Watcher;

    bool CanActivate() const override { return true; }
    void Activate(const TouchRecord& touch) override;

    void Start() override;

private:
    engine::Routine Reveal();
};

}  // namespace game
