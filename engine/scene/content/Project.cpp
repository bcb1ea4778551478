/*
 * Keeps the project-wide scenes, layer names and settings, and turns layers written in content
 * into numbers and bit masks. `Load` has to run before any content that uses layer names is read,
 * since both `ReadLayer` and the mask reader look them up here.
 */
#include "engine/scene/content/Project.h"

#include "engine/core/text/Format.h"
#include "engine/core/text/Text.h"
#include "engine/core/types/TypeBuilder.h"
#include "engine/scene/content/AssetStore.h"
#include "engine/scene/content/ValueReader.h"

namespace engine {

void Project::Describe(TypeBuilder<Project>& type) {
    type.Field("scenes", &Project::scenes);
    type.Field("layers", &Project::layers);
    type.Field("settings", &Project::settings);
}

void Project::Load() {
    // Set first, so that the name exists without a document too.
    layers["Default"] = 0;
    const Node* document = AssetStore::Get().Document("project");
    if (!document) return;
    ValueReader().Read(*document, Value::Of(*this));
    if (const Node* named = document->Find("layers")) {
        // Only the range check matters here: a layer numbered 32 fails at its own node.
        for (const Node& layer : named->AsMap()) ReadLayer(layer);
    }
}

int Project::NameToLayer(std::string_view name) const {
    const auto found = layers.find(name);
    return found == layers.end() ? -1 : found->second;
}

int Project::ReadLayer(const Node& node) const {
    // A number wins over a name, so a layer called `3` cannot be reached by that name unless it is
    // number 3. An unknown name becomes -1 and fails below.
    const int layer = Text::ParseInt(node.AsText()).value_or(NameToLayer(node.text));
    if (layer < 0 || layer >= kLayerCount) node.Fail(Format("there is no layer '{}'", node.text));
    return layer;
}

std::string Project::Setting(std::string_view key, std::string_view fallback) const {
    const auto found = settings.find(key);
    return found == settings.end() ? std::string(fallback) : found->second;
}

void LayerMask::Describe(TypeBuilder<LayerMask>& type) {
    type.Field("value", &LayerMask::value);
    type.ReadWith([](LayerMask& mask, const Node& node, ValueReader&) {
        // A plain number is the bits themselves, a list names layers: `5` means layers 0 and 2,
        // while `[0, 3]` gives 1 | 8 = 9. An empty list selects none.
        mask.value = node.IsList() ? 0 : node.AsInt();
        for (const Node& layer : node.children) mask.value |= 1 << Project::Get().ReadLayer(layer);
    });
}

}  // namespace engine
