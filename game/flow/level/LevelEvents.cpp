/*
 * Stores callbacks in order and calls them when an event is raised, skipping those whose owner is
 * gone.
 */
#include "game/flow/level/LevelEvents.h"

#include <algorithm>
#include <utility>

#include "engine/core/Errors.h"

namespace game {

using namespace engine;

// A `std::function` cannot be compared, so copies share one by pointer. To unsubscribe, keep a
// copy: an event built anew from the same lambda is not equal.
LevelEvent::LevelEvent(Ref<Object> owner, std::function<void()> callback)
    : owner_(owner), callback_(std::make_shared<const std::function<void()>>(std::move(callback))) {}

void LevelEvent::operator()() const {
    if (!owner_.IsStale()) (*callback_)();
}

void LevelEventHub::AddHandler(LevelEvent handler) { handlers_.push_back(std::move(handler)); }

void LevelEventHub::RemoveHandler(const LevelEvent& handler) {
    const auto found = std::find(handlers_.begin(), handlers_.end(), handler);
    if (found != handlers_.end()) handlers_.erase(found);
}

void LevelEventHub::Raise() const {
    const RecursionGuard guard;
    // A copy, because a handler may subscribe or unsubscribe.
    for (const LevelEvent& handler : std::vector(handlers_)) handler();
}

}  // namespace game
