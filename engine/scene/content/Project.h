#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Slot.h"
#include "engine/core/types/Type.h"

namespace engine {

/// What `project.yaml` says. Without that file, no scene is listed and only the layer "Default" has a name.
struct Project {
    static constexpr int kLayerCount = 32;

    static void Describe(TypeBuilder<Project>& type);
    static Project& Get() { return Slot<Project>(); }

    void Load();
    /// -1 for a name that no layer has.
    int NameToLayer(std::string_view name) const;
    /// A layer written by its name or number.
    int ReadLayer(const Node& node) const;
    std::string Setting(std::string_view key, std::string_view fallback = {}) const;

    std::vector<std::string> scenes;
    std::map<std::string, int, std::less<>> layers;
    std::map<std::string, std::string, std::less<>> settings;
};

/// A set of layers. Content writes it as a number, or as a list of layers.
struct LayerMask {
    static void Describe(TypeBuilder<LayerMask>& type);

    constexpr LayerMask(int bits = -1) : value(bits) {}
    constexpr bool Contains(int layer) const { return ((static_cast<unsigned>(value) >> (layer & 31)) & 1U) != 0; }

    int value;
};

}  // namespace engine
