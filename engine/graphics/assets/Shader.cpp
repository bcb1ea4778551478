/*
 * Reads shaders and their property values from content and puts together the text of their
 * programs. `Shader::Read` fills the plain members, then makes one `ShaderValue` for each entry
 * under `Properties`, with its kind taken from the way the default is written. `FeaturesOf` and
 * `Text` share one numbering of bits, the sorted order of the `Features` map, so a mask from the
 * one is understood by the other. `Text` reads the source file and its includes at each call.
 */
#include "engine/graphics/assets/Shader.h"

#include <algorithm>

#include "engine/core/text/Format.h"
#include "engine/core/text/Text.h"
#include "engine/core/types/TypeBuilder.h"
#include "engine/graphics/Palette.h"
#include "engine/graphics/assets/Texture.h"
#include "engine/scene/content/Resources.h"
#include "engine/scene/content/ValueReader.h"

namespace engine {
namespace {

// `Read` repeats this number in its message, so the two must change together. Sixteen bits fit any
// `unsigned`.
constexpr std::size_t kMostFeatures = 16;
constexpr std::string_view kIdentity = "identity";
// Scale 1 by 1 and offset 0 by 0, in the layout of a texture's `numbers`.
constexpr Vector4 kUnscaled{1, 1, 0, 0};

/// A shader declares a property's kind by the way it writes the default.
ShaderValue::Kind KindOf(const Node& entry) {
    using Kind = ShaderValue::Kind;
    // Since a list counts as a vector here, only the word `identity` declares a matrix. A map
    // falls to the next line and is a texture. Of plain text, `0.5` is a float, while whatever
    // does not parse as a number is a texture.
    if (entry.IsList()) return Kind::Vector;
    if (!entry.IsScalar()) return Kind::Texture;
    if (entry.text == kIdentity) return Kind::Matrix;
    if (entry.text.starts_with('#') || entry.text.starts_with('$')) return Kind::Vector;
    return Text::ParseFloat(entry.text) ? Kind::Float : Kind::Texture;
}

void ReadVector(ShaderValue& value, const Node& entry, ValueReader& values) {
    // Reset first: with an old palette entry left in place, `Resolve` would ignore the numbers
    // read below.
    value.paletteEntry = -1;
    if (entry.IsScalar() && entry.text.starts_with('$')) {
        value.paletteEntry = Palette::Find(entry.text.substr(1));
        if (value.paletteEntry < 0) entry.Fail(Format("the palette has no {}", entry.text));
    } else {
        value.numbers = values.Read<Color>(entry).ToVector4();
    }
}

void ReadTexture(ShaderValue& value, const Node& entry, ValueReader& values) {
    if (!entry.IsMap()) {
        value.texture = values.Read<Ref<Texture>>(entry);
        return;
    }
    entry.AllowOnly({"Texture", "Scale", "Offset"});
    // Starts from the present values, so a map may give one part alone: with {1, 1, 0, 0}, an
    // `Offset` of (0.5, 0) leads to {1, 1, 0.5, 0}.
    Vector2 scale{value.numbers.x, value.numbers.y};
    Vector2 offset{value.numbers.z, value.numbers.w};
    if (const Node* node = entry.Find("Texture")) value.texture = values.Read<Ref<Texture>>(*node);
    if (const Node* node = entry.Find("Scale")) scale = values.Read<Vector2>(*node);
    if (const Node* node = entry.Find("Offset")) offset = values.Read<Vector2>(*node);
    value.numbers = {scale.x, scale.y, offset.x, offset.y};
}

/// Each line `#include "path"` gives way to that file of the content folder.
void AppendWithIncludes(std::string& text, const std::string& path) {
    constexpr std::string_view kInclude = "#include \"";
    // Includes are followed by recursion, one guard for each level, as files that include each
    // other would have no end.
    const RecursionGuard guard;
    const std::optional<std::string> file = Resources::ReadFile(path);
    if (!file) throw ContentError(Format("{}: there is no such file", path));
    for (const std::string& line : Text::Split(*file, '\n')) {
        if (line.starts_with(kInclude)) {
            // Takes what lies between the quotes: in `#include "a.glsl"` the path starts at 10 and
            // the last quote is at 16, which leaves 6 characters. The path includes its extension,
            // and is not relative to the file that names it.
            AppendWithIncludes(text, line.substr(kInclude.size(), line.rfind('"') - kInclude.size()));
        } else {
            text += line + '\n';
        }
    }
}

}  // namespace

void ShaderValue::Describe(TypeBuilder<ShaderValue>& type) {
    type.Field("name", &ShaderValue::name);
    type.Field("kind", &ShaderValue::kind);
    type.Field("numbers", &ShaderValue::numbers);
    type.Field("paletteEntry", &ShaderValue::paletteEntry);
    type.Field("matrix", &ShaderValue::matrix);
    type.Field("texture", &ShaderValue::texture);
}

void ShaderValue::Read(const Node& entry, ValueReader& values) {
    // `kind` must be set beforehand; it decides how the entry is read and which members change.
    switch (kind) {
        case Kind::Float: numbers = {entry.AsFloat(), 0, 0, 0}; break;
        case Kind::Vector: ReadVector(*this, entry, values); break;
        case Kind::Matrix: matrix = entry.text == kIdentity ? Matrix4x4() : values.Read<Matrix4x4>(entry); break;
        case Kind::Texture: ReadTexture(*this, entry, values); break;
    }
}

Vector4 ShaderValue::Resolve() const { return paletteEntry < 0 ? numbers : Palette::ValueOf(paletteEntry); }

void Shader::Describe(TypeBuilder<Shader>& type) {
    type.Base<Asset>();
    type.Field("Source", &Shader::Source);
    type.Field("Defines", &Shader::Defines);
    type.Field("Features", &Shader::Features);
    type.Field("Tags", &Shader::Tags);
    type.Field("Properties", &Shader::Properties);
    type.Field("Queue", &Shader::Queue);
    type.Field("Blend", &Shader::Blend);
    type.Field("Cull", &Shader::Cull);
    type.Field("DepthTest", &Shader::DepthTest);
    type.Field("DepthWrite", &Shader::DepthWrite);
    type.ReadWith(&Shader::Read);
}

void Shader::Read(const Node& node, ValueReader& values) {
    // `Properties` is left out here because each of its entries needs a kind before it can be
    // read, which the loop below sees to.
    values.ReadMembers(node, Value::Of(*this), {"Properties"});
    if (Features.size() > kMostFeatures) node.Fail("a shader can have 16 features at most");
    const Node* properties = node.Find("Properties");
    if (!properties) return;
    for (const Node& entry : properties->AsMap()) {
        // The unscaled numbers matter for textures, whose entry may leave out scale and offset.
        Properties.push_back({entry.key, KindOf(entry), kUnscaled});
        Properties.back().Read(entry, values);
    }
}

int Shader::IndexOf(std::string_view property) const {
    const auto found = std::ranges::find(Properties, property, &ShaderValue::name);
    return found == Properties.end() ? -1 : static_cast<int>(found - Properties.begin());
}

unsigned Shader::FeaturesOf(std::string_view property) const {
    unsigned features = 0;
    unsigned bit = 1;
    for (const auto& [macro, properties] : Features) {
        if (std::ranges::find(properties, property) != properties.end()) features |= bit;
        // The bit moves on for each macro, matched or not. With features A: [p] and B: [p, q], p
        // gives 1 | 2 = 3 and q gives 2.
        bit <<= 1;
    }
    return features;
}

std::string Shader::Text(unsigned features) const {
    std::string text;
    // Macros come before the source, so that its conditions and those of its includes can see
    // them.
    for (const std::string& macro : Defines) text += "#define " + macro + '\n';
    for (const auto& [macro, properties] : Features) {
        // Takes the lowest bit for the first macro and shifts the rest down: a mask of 2 skips the
        // first and defines the second.
        if (features & 1) text += "#define " + macro + '\n';
        features >>= 1;
    }
    AppendWithIncludes(text, Source + ".glsl");
    return text;
}

}  // namespace engine
