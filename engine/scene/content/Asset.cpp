/*
 * Describes the two asset types to the type system, with a decoder that keeps a text file's bytes
 * as they are.
 */
#include "engine/scene/content/Asset.h"

#include "engine/core/types/TypeBuilder.h"

namespace engine {

void Asset::Describe(TypeBuilder<Asset>& type) { type.Base<Object>(); }

void TextAsset::Describe(TypeBuilder<TextAsset>& type) {
    type.Base<Asset>();
    type.Field("Text", &TextAsset::Text);
    type.DecodeWith({".txt", ".csv", ".json", ".xml"}, [](TextAsset& asset, std::string_view bytes) {
        constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
        // Only a mark at the very start is cut off.
        asset.Text = bytes.substr(bytes.starts_with(kByteOrderMark) ? kByteOrderMark.size() : 0);
    });
}

}  // namespace engine
