#pragma once

namespace engine {
class GameObject;
}

/// The two clips with which a handle shows that it has been locked or freed.
namespace game::LockClips {

constexpr const char* kLock = "Lock";
constexpr const char* kUnlock = "Unlock";

/// Restarts the clip on every `Animation` at or below `root` that has it.
void PlayAnimations(engine::GameObject& root, const char* clip);

}  // namespace game::LockClips
