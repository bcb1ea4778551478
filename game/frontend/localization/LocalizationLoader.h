#pragma once

#include <vector>

#include "engine/scene/Behaviour.h"
#include "game/frontend/localization/LanguageFontSet.h"

namespace engine {
class TextAsset;
}

namespace game {

/// Loads the texts in a scene that has no `LevelController` to do it.
class LocalizationLoader : public engine::Behaviour {
public:
    static void Describe(engine::TypeBuilder<LocalizationLoader>& type);

    engine::Ref<engine::TextAsset> TableText;
    std::vector<LanguageFontSet> FontSets;

    void Start() override;
};

}  // namespace game
