/*
 * Registers the fields of a font set so that content can fill them in: the language, three font
 * slots, a size factor and whether labels marked optional take part.
 */
#include "game/frontend/localization/LanguageFontSet.h"

#include "engine/Scripting.h"
#include "engine/graphics/assets/Font.h"

namespace game {

using namespace engine;

void LanguageFontSet::Describe(TypeBuilder<LanguageFontSet>& type) {
    type.Field("Language", &LanguageFontSet::Language);
    type.Field("PrimaryFont", &LanguageFontSet::PrimaryFont);
    type.Field("SecondaryFont", &LanguageFontSet::SecondaryFont);
    type.Field("TertiaryFont", &LanguageFontSet::TertiaryFont);
    type.Field("SizeScale", &LanguageFontSet::SizeScale);
    type.Field("ApplyToOptionalLabels", &LanguageFontSet::ApplyToOptionalLabels);
}

}  // namespace game
