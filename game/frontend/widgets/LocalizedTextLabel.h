#pragma once

#include <string>

#include "engine/math/Color.h"
#include "game/frontend/layout/LayoutTarget.h"

namespace engine {
class Material;
class TextMesh;
}  // namespace engine

namespace game {

class Switchable;

enum class TextCase { AsWritten = 0, Upper = 1 };

/// Shows the localized text of a key in the language's font. Its object needs a text mesh and a renderer.
class LocalizedTextLabel : public LayoutTarget {
public:
    static void Describe(engine::TypeBuilder<LocalizedTextLabel>& type);

    engine::Color Colour = engine::Color::White();
    engine::Ref<Switchable> Fader;  ///< optional; its weight fades the text too
    engine::Ref<engine::TextMesh> Text;
    engine::Ref<engine::Material> Material;
    float Alpha = 1;
    engine::Vector2 RenderedSize;
    int BaseFontSize = 0;
    std::string Key;  ///< a key that the table lacks shows itself
    TextCase Case = TextCase::AsWritten;
    bool OptionalFont = false;  ///< keeps its own font unless the language's set applies to optional labels

    void Awake() override;
    void Start() override { ApplyFont(); }
    void Update() override { ApplyColour(); }

    void SetKey(const std::string& key);
    void SetKeyAndRefresh(const std::string& key);
    const std::string& get_Key() const { return Key; }
    void Refresh();
    void ApplyFont();
    void ApplyColour();

    engine::Vector2 GetPreferredSize() const override { return RenderedSize; }
    /// A label is never stretched, so it has no size of its own.
    engine::Vector2 GetSize() const override { return {}; }
    void SetSize(float /*width*/, float /*height*/) override {}
    void SetAlpha(float alpha) override;

private:
    bool FollowsLanguageFont() const;
};

}  // namespace game
