/*
 * Turns named project colours into numbers. The file's entries go into a slot that all palettes
 * share, and callers trade a name for its entry number with `Find`, then ask `ValueOf` for the
 * colour. `Awake` puts a component on the shared roster, whose members are blended over the file's
 * colour at each call, so nothing blended is stored.
 */
#include "engine/graphics/Palette.h"

#include "engine/Scripting.h"
#include "engine/scene/Roster.h"
#include "engine/scene/content/Resources.h"
#include "engine/scene/content/ValueReader.h"

namespace engine {
namespace {

constexpr std::string_view kFile = "palette.yaml";

/// What the palette file says, and the components that lie over it.
struct Palettes {
    Palettes() {
        const Node file = ParseYaml(Resources::ReadFile(kFile).value_or(""), kFile);
        ValueReader values;
        for (const Node& entry : file.AsMap()) {
            names.push_back(entry.key);
            colors.push_back(values.Read<Color>(entry));
        }
    }

    // Filled in step, so that one index serves both lists.
    std::vector<std::string> names;
    std::vector<Color> colors;
    Roster<Palette> components;
};

}  // namespace

void Palette::Describe(TypeBuilder<Palette>& type) {
    type.Base<Component>();
    type.Field("Weight", &Palette::Weight);
    type.Field("Colors", &Palette::Colors);
}

void Palette::OnValidate() {
    // `ValueOf` looks up only names from the file, so a misspelt one would otherwise have no
    // effect and no message.
    for (const auto& [name, color] : Colors) {
        if (Find(name) < 0) throw ArgumentError(Format("{} has no colour '{}'", kFile, name));
    }
}

int Palette::Find(std::string_view name) {
    const std::vector<std::string>& names = Slot<Palettes>().names;
    for (int i = 0; i < Count(names); ++i) {
        if (At(names, i) == name) return i;
    }
    return -1;
}

Vector4 Palette::ValueOf(int entry) {
    Palettes& palettes = Slot<Palettes>();
    Color color = At(palettes.colors, entry);
    // Each palette blends over the result so far: 0.2 under 1.0 at weight 0.5 gives 0.6, and 0 at
    // weight 0.25 over that gives 0.45.
    palettes.components.ForEach([&](const Palette& palette) {
        const auto own = palette.Colors.find(At(palettes.names, entry));
        if (own != palette.Colors.end()) color = Color::Lerp(color, own->second, palette.Weight);
    });
    return color.ToVector4();
}

void Palette::Awake() { Slot<Palettes>().components.Add(*this); }

}  // namespace engine
