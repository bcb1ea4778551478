/*
 * Looks a key up in the localization table and puts the text on a text mesh, with the font, size
 * and case that apply. Awake caches the mesh, its authored font size and its material, and the
 * other methods build on these. Start applies the font, which also refreshes the text; after that
 * a new key needs only Refresh. Colour is separate: Update recomputes it each time, so changes to
 * Colour or to the fader's weight need no call.
 */
#include "game/frontend/widgets/LocalizedTextLabel.h"

#include "engine/Scripting.h"
#include "engine/core/text/Text.h"
#include "engine/graphics/assets/Font.h"
#include "engine/graphics/assets/Material.h"
#include "engine/graphics/renderers/TextMesh.h"
#include "game/frontend/localization/LocalizationTable.h"
#include "game/mechanisms/movers/Switchable.h"

namespace game {

using namespace engine;

void LocalizedTextLabel::Describe(TypeBuilder<LocalizedTextLabel>& type) {
    type.Base<LayoutTarget>();
    type.Field("Colour", &LocalizedTextLabel::Colour);
    type.Field("Fader", &LocalizedTextLabel::Fader);
    type.State("Text", &LocalizedTextLabel::Text);
    type.State("Material", &LocalizedTextLabel::Material);
    type.Field("Alpha", &LocalizedTextLabel::Alpha);
    type.State("RenderedSize", &LocalizedTextLabel::RenderedSize);
    type.State("BaseFontSize", &LocalizedTextLabel::BaseFontSize);
    type.Field("Key", &LocalizedTextLabel::Key);
    type.Field("Case", &LocalizedTextLabel::Case);
    type.Field("OptionalFont", &LocalizedTextLabel::OptionalFont);
    type.Method("Refresh", &LocalizedTextLabel::Refresh);
    type.Method("ApplyFont", &LocalizedTextLabel::ApplyFont);
    type.Method("ApplyColour", &LocalizedTextLabel::ApplyColour);
}

void LocalizedTextLabel::Awake() {
    Text = GetComponent<TextMesh>();
    // Kept as the unscaled reference, because Refresh overwrites the mesh's own size.
    BaseFontSize = Text->FontSize;
    Material = Text->OwnMaterial();
    RenderedSize = {};
}

void LocalizedTextLabel::SetKey(const std::string& key) {
    // The same key again costs no lookup; SetKeyAndRefresh is the way to force one.
    if (key != Key) SetKeyAndRefresh(key);
}

void LocalizedTextLabel::SetKeyAndRefresh(const std::string& key) {
    Key = key;
    Refresh();
}

bool LocalizedTextLabel::FollowsLanguageFont() const {
    return !OptionalFont || LocalizationTable::get_Instance().get_FontSet().ApplyToOptionalLabels;
}

void LocalizedTextLabel::Refresh() {
    const LocalizationTable& table = LocalizationTable::get_Instance();
    if (FollowsLanguageFont()) {
        // Scaling starts from the base size, so repeated refreshes do not compound: a base of 40
        // and a scale of 0.85 give 34 every time.
        Text->FontSize = Mathf::RoundToInt(static_cast<float>(BaseFontSize) * table.get_FontSet().SizeScale);
    }
    const std::string text = table.Lookup(Key);
    // A label may also be given its very text, so only what looks like a key is missed.
    if (text == Key && Key.starts_with('<')) Log::Warning(Format("There is no text for the key {}", Key), this);
    Text->Text = Case == TextCase::Upper ? engine::Text::ToUpper(text) : text;
    // Measured last, since the bounds depend on both the font size and the text set above; the
    // layout reads this as the preferred size.
    RenderedSize = Text->GetBounds().size.XY();
}

void LocalizedTextLabel::ApplyFont() {
    if (FollowsLanguageFont()) Text->Font = LocalizationTable::get_Instance().GetFont(Text->Font);
    Text->SetMaterial(Text->Font->GetMaterial());
    // Fetched again after the font's material is set, so that ApplyColour tints the one now in
    // use.
    Material = Text->OwnMaterial();
    Refresh();
}

void LocalizedTextLabel::ApplyColour() {
    // The three factors multiply: a colour alpha of 0.8, an Alpha of 0.5 and a fader weight of 0.5
    // give 0.2.
    const float alpha = Colour.a * Alpha * (Fader ? Fader->Weight : 1);
    if (Material) Material->SetColor(Colour.WithAlpha(alpha));
    // A fully faded label is not drawn at all. The null checks let SetAlpha come before Awake.
    if (Text) Text->SetEnabled(alpha > 0);
}

void LocalizedTextLabel::SetAlpha(float alpha) {
    if (alpha == Alpha) return;
    Alpha = alpha;
    ApplyColour();
}

}  // namespace game
