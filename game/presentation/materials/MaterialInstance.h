#pragma once

#include "engine/graphics/assets/Material.h"
#include "engine/scene/Behaviour.h"

namespace engine {
class Renderer;
}

namespace game {

class TextureScroller;

/// Gives everything below a root one copy of a shared material, so that effects can change it for them alone.
class MaterialInstance : public engine::Behaviour {
public:
    static void Describe(engine::TypeBuilder<MaterialInstance>& type);

    engine::Ref<engine::Material> Source;
    engine::Ref<engine::Material> Instance;
    engine::Ref<engine::Transform> Root;  ///< unset: its own transform
    engine::Ref<TextureScroller> Scroller;
    bool LogReplacements = false;

    /// Null until it has woken, and without a `Source`.
    engine::Ref<engine::Material> get_Material() const { return Instance; }
    void CreateInstance();

    void Awake() override;

private:
    void ReplaceOn(engine::Renderer& renderer);

    bool made_ = false;  ///< kept out of the type table, so that Instantiate does not copy it
};

}  // namespace game
