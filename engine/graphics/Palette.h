#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace engine {

/// Changes some of the named colours of `palette.yaml` while it is enabled, for every material that uses them.
class Palette final : public Component {
public:
    static void Describe(TypeBuilder<Palette>& type);

    /// The number of the entry with that name, or -1.
    static int Find(std::string_view name);
    /// The project's value under the scene's palettes, in hierarchy order.
    static Vector4 ValueOf(int entry);

    void OnValidate() override;
    void Awake() override;

    std::map<std::string, Color> Colors;
    float Weight = 1;  ///< how far it covers what lies under it
};

}  // namespace engine
