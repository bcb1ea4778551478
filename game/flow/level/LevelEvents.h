#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Object.h"

namespace game {

enum class LevelEventKind {
    LevelCompleted = 1,
    LevelExit = 2,
    InputLocked = 3,
    InputUnlocked = 4,
    KeepScreenAwake = 5,
    AllowScreenSleep = 6,
};

/// A callback that falls silent once its owner is destroyed: `{this, [this] { OnLocked(); }}`. Copies compare equal.
class LevelEvent {
public:
    LevelEvent(engine::Ref<engine::Object> owner, std::function<void()> callback);

    void operator()() const;
    bool operator==(const LevelEvent& other) const { return callback_ == other.callback_; }

private:
    engine::Ref<engine::Object> owner_;
    std::shared_ptr<const std::function<void()>> callback_;
};

/// The subscribers to one kind of level event.
class LevelEventHub {
public:
    void AddHandler(LevelEvent handler);
    void RemoveHandler(const LevelEvent& handler);
    /// Calls the handlers that are there now, in the order in which they were added.
    void Raise() const;

private:
    std::vector<LevelEvent> handlers_;
};

}  // namespace game
