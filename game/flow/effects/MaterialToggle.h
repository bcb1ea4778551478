#pragma once

#include "engine/scene/Behaviour.h"

namespace engine {
class Material;
}

namespace game {

/// A switch's plate, in one of two materials. Whoever stands on the switch's brush stands on top of the plate.
class MaterialToggle : public engine::Behaviour {
public:
    static void Describe(engine::TypeBuilder<MaterialToggle>& type);

    engine::Ref<engine::Material> FirstMaterial;
    engine::Ref<engine::Material> SecondMaterial;

    engine::Ref<engine::Material> Current;

    void UseFirst() { Current = FirstMaterial; }
    void UseSecond() { Current = SecondMaterial; }

    void Start() override;
    void Update() override;
};

}  // namespace game
