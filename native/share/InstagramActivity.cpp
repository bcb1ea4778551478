/*
 * Hands a picture and its caption to another application through the system's open-in menu. The
 * sheet first asks whether the activity can run, then passes the items to
 * `prepareWithActivityItems`, which stores them for `performActivity` to write to a temporary file
 * and offer in the menu. Later steps arrive as delegate callbacks, and of these
 * `willBeginSendingToApplication` alone sends the game a message; the others just log.
 */
#include "native/share/InstagramActivity.h"

#include <algorithm>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/storage/Files.h"
#include "native/share/ShareMessages.h"
#include "system/DeviceInfo.h"
#include "system/share/ShareFolders.h"

namespace native {

using namespace engine;
using namespace phone;

namespace {

// Both sides must reach this: a picture of 1000 by 600 is logged as too small.
constexpr int kLeastSide = 612;  ///< pixels
constexpr const char* kFileName = "instagram.igo";
constexpr const char* kFileType = "com.instagram.exclusivegram";
constexpr const char* kCaptionKey = "InstagramCaption";
// Used for tablets without popover presentation, where the menu gets a small fixed corner
// rectangle instead of the full screen.
constexpr Rect kTabletMenuAnchor{0, 0, 10, 10};

}  // namespace

bool InstagramActivity::hasInstalledApp() {
    const std::vector<std::string>& schemes = DeviceInfo::Get().InstalledUrlSchemes;
    return std::find(schemes.begin(), schemes.end(), kUrlScheme) != schemes.end();
}

bool InstagramActivity::canPerformWithActivityItems(std::span<const ShareItem> items) const {
    if (!hasInstalledApp()) return false;
    for (const ShareItem& item : items) {
        const auto* picture = std::get_if<Picture>(&item);
        if (!picture) continue;
        // The first picture that is large enough ends the search, so smaller ones after it are not
        // logged.
        if (picture->Width() >= kLeastSide && picture->Height() >= kLeastSide) break;
        Log::Info(Format("FennActivityInstagam: image too small {}", ToText(item)));
    }
    return true;
}

void InstagramActivity::prepareWithActivityItems(std::span<const ShareItem> items) {
    shareString.clear();  // the sheet stays up, so the activity may be chosen again
    for (const ShareItem& item : items) {
        if (const auto* picture = std::get_if<Picture>(&item)) {
            shareImage = *picture;
        } else if (const auto* text = std::get_if<std::string>(&item)) {
            // A text replaces whatever came before it, while a link is appended. The text must
            // therefore come first, as `SocialNetwork::WithTexts` arranges: "Hi" and then a link
            // give "Hi", a space and the address.
            shareString = *text;
        } else if (const auto* link = std::get_if<Link>(&item)) {
            shareString += (shareString.empty() ? "" : " ") + link->address;
        } else {
            Log::Info(Format("Unknown item type {}", ToText(item)));
        }
    }
}

void InstagramActivity::performActivity() {
    Log::Info("performActivity");
    const std::optional<std::string> path = WriteImage();
    // Nothing is presented without a file, and this outcome is logged but not posted to the game.
    if (!path) return activityDidFinish(false);

    // Kept in a member because the menu outlasts this call. The handover points back to this
    // activity for its callbacks, so the activity must live as long as they can arrive.
    documentController = DocumentHandover{.path = *path, .typeIdentifier = kFileType, .delegate = this};
    if (!shareString.empty()) documentController->annotation[kCaptionKey] = shareString;
    PresentOpenInMenu();
}

std::optional<std::string> InstagramActivity::WriteImage() const {
    const std::string path = TemporaryPath(kFileName);
    // Without a picture the write is not tried, and the same warning covers both cases.
    if (shareImage && WriteTemporaryFile(kFileName, shareImage->EncodeToJpeg(1))) return path;
    Log::Warning(Format("image save failed to path {}", path));
    return std::nullopt;
}

void InstagramActivity::PresentOpenInMenu() {
    if (SystemHas::PopoverPresentation()) {
        // The root is not itself in a popover, so it has no source view whose frame could be used.
        documentController->PresentOpenInMenu({}, View::Root);
    } else if (DeviceInfo::Get().UserInterfaceIdiom == Idiom::Tablet) {
        documentController->PresentOpenInMenu(kTabletMenuAnchor, View::Presented);
    } else {
        const Rect rootFrame{0, 0, static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())};
        documentController->PresentOpenInMenu(rootFrame, View::Presented);
    }
}

void InstagramActivity::activityDidFinish(bool completed) const {
    Log::Info(Format("activityDidFinish {}", int{completed}));
    if (completed) ShareMessages::Succeeded(activityTitle());
}

void InstagramActivity::willBeginSendingToApplication() {
    Log::Info("willBeginSendingToApplication");
    // Success is reported when the sending begins, not when it ends. Closing the menu without
    // choosing an application does not come through here, so it posts no success.
    activityDidFinish(true);
}

void InstagramActivity::didEndSendingToApplication() { Log::Info("didEndSendingToApplication"); }

void InstagramActivity::documentInteractionControllerDidDismissOpenInMenu() {
    Log::Info("documentInteractionControllerDidDismissOpenInMenu");
}

void InstagramActivity::documentInteractionControllerWillPresentOptionsMenu() {
    Log::Info("documentInteractionControllerWillPresentOptionsMenu");
}

void InstagramActivity::documentInteractionControllerDidDismissOptionsMenu() {
    Log::Info("documentInteractionControllerDidDismissOptionsMenu");
}

void InstagramActivity::documentInteractionControllerDidEndPreview() {
    Log::Info("documentInteractionControllerDidEndPreview");
}

void InstagramActivity::didDismissWithButtonIndex(int /*index*/) { Log::Info("didDismissWithButtonIndex"); }

}  // namespace native
