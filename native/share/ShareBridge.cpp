/*
 * Forwards the game's share calls to the one `SocialNetwork`, turning C strings into optional ones
 * on the way.
 */
#include "native/share/ShareBridge.h"

#include "engine/core/Log.h"
#include "native/share/SocialNetwork.h"

using native::SocialNetwork;

namespace {

// Null and "" stay different: a null message adds no item to the sheet, while an empty one adds an
// empty text.
SocialNetwork::OptionalText ToText(const char* text) { return text ? SocialNetwork::OptionalText(text) : std::nullopt; }

}  // namespace

void _InitShareSheet() {}

void _ShowShareOptions(const char* imagePath, const char* message, const char* url, const char* emailSubject) {
    engine::Log::Info("_ShowShareOptions");
    SocialNetwork::Get().showShareOptionsWithImage(ToText(imagePath), ToText(message), ToText(url),
                                                   ToText(emailSubject));
}

// Still false just after `_ShowShareOptions`, until the sheet reports that it is up.
bool _IsShareSheetVisible() { return SocialNetwork::Get().isViewControllerVisible; }

void _SaveToGallery(const char* imagePath, const char* successText, const char* failText, const char* okText) {
    engine::Log::Info("_SaveToGallery");
    SocialNetwork::Get().saveToGallery(ToText(imagePath), ToText(successText), ToText(failText), ToText(okText));
}
