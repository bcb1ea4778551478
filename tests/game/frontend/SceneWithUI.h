#pragma once

#include <string>
#include <string_view>

namespace test {

/// A scene with the level rig, whose UI root also has `children` (a YAML list in flow style) in front of its own.
inline std::string SceneWithUI(std::string_view children, std::string_view otherObjects = "") {
    return "[{name: Rig, prefab: LevelRig, children: [{name: UIRoot, children: " + std::string(children) + "}]}, " +
           std::string(otherObjects) + "]";
}

}  // namespace test
