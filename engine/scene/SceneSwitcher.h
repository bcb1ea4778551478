#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Slot.h"

namespace engine {

/// Replaces the running scene with another.
class SceneSwitcher {
public:
    static SceneSwitcher& Get() { return Slot<SceneSwitcher>(); }

    void Ask(std::string name) { asked_ = std::move(name); }
    void SwitchIfAsked();
    /// Between frames only. `extraPrefabs` join the scene before it wakes. A faulty scene throws `ContentError` and
    /// leaves the running one untouched.
    void SwitchNow(const std::string& name, const std::vector<std::string>& extraPrefabs = {});

    const std::string& LoadedName() const { return loadedName_; }
    int LoadedIndex() const;

    /// For the host: the running scene is about to be destroyed, or a new one has woken.
    std::function<void()> onSceneEnding;
    std::function<void()> onSceneLoaded;

private:
    std::optional<std::string> asked_;
    std::string loadedName_;
};

}  // namespace engine
