#pragma once

#include "engine/core/Object.h"
#include "game/frontend/localization/Language.h"

namespace engine {
class Font;
}

namespace game {

/// The fonts of one language. Labels are made with the English set's; another set replaces them slot for slot.
struct LanguageFontSet {
    static void Describe(engine::TypeBuilder<LanguageFontSet>& type);

    game::Language Language = game::Language::English;
    engine::Ref<engine::Font> PrimaryFont;
    engine::Ref<engine::Font> SecondaryFont;
    engine::Ref<engine::Font> TertiaryFont;
    float SizeScale = 0;                 ///< times each label's base size
    bool ApplyToOptionalLabels = false;  ///< without it, labels marked optional keep their own font and size
};

}  // namespace game
