/*
 * Loads two small text assets on first request and then answers from strings cached in a shared
 * slot, to which the returned references point.
 */
#include "game/flow/support/ResourceText.h"

#include "engine/Scripting.h"
#include "engine/core/text/Text.h"
#include "engine/scene/content/Resources.h"

namespace game {

using namespace engine;

namespace {

struct BuildTexts {
    std::string BuildTag;
    std::string SecondaryText;
};

// An empty cache means not loaded yet. Storing the fallback in it therefore also ends the search
// for a missing or blank asset, which would otherwise be repeated on each call.
const std::string& LoadOnce(std::string& cached, std::string_view path) {
    if (cached.empty()) {
        // Trimmed, because editors end a file with a line break.
        if (const Ref<TextAsset> asset = Resources::Load<TextAsset>(path)) cached = Text::Trim(asset->Text);
        if (cached.empty()) cached = ResourceText::kFallback;
    }
    return cached;
}

}  // namespace

const std::string& ResourceText::get_BuildTag() { return LoadOnce(Slot<BuildTexts>().BuildTag, "text/BuildTag"); }

const std::string& ResourceText::get_SecondaryText() {
    return LoadOnce(Slot<BuildTexts>().SecondaryText, "text/BuildName");
}

}  // namespace game
