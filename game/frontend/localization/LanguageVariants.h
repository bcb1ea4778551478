#pragma once

#include <string>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "game/frontend/localization/Language.h"

namespace engine {
class Animation;
}

// Art with lettering in it comes as three objects, "ChineseSimplified", "ChineseTraditional" and "Default". These
// components keep the one for the device's language active and switch the others off.

namespace game {

/// Chooses among the children of each of its roots.
class LanguageVariantSelector : public engine::Behaviour {
public:
    static void Describe(engine::TypeBuilder<LanguageVariantSelector>& type);

    std::vector<engine::Ref<engine::Transform>> Roots;

    game::Language Language = game::Language::English;
    std::string VariantName;

    void Start() override;
};

/// Chooses among the animated objects anywhere below its roots, and holds them on their first frame until `Play`.
class AnimationBlendController : public engine::Behaviour {
public:
    static void Describe(engine::TypeBuilder<AnimationBlendController>& type);

    std::string StateName;
    std::vector<engine::Ref<engine::GameObject>> Roots;

    std::vector<engine::Ref<engine::Animation>> Animations;

    void Play() { SetSpeed(1); }

    void Start() override;

private:
    void SetSpeed(float speed);
};

}  // namespace game
