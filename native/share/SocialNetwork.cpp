/*
 * Shows the share sheet, supplies its items and saves pictures to the album. Opening a sheet
 * stores the path and texts in the shared object; the sheet comes back through
 * `itemsForActivityType` once an activity is chosen, and `OnSheetClosed` turns the result into a
 * message. Saving runs straight through to `didFinishSavingWithError`, which posts a message and
 * shows an alert.
 */
#include "native/share/SocialNetwork.h"

#include "engine/core/Log.h"
#include "engine/core/Slot.h"
#include "native/share/InstagramActivity.h"
#include "native/share/ShareMessages.h"
#include "system/DeviceInfo.h"
#include "system/ModalPanel.h"
#include "system/share/ShareFolders.h"

namespace native {

using namespace engine;
using namespace phone;

namespace {

constexpr std::pair<std::string_view, std::string_view> kShortNames[] = {
    {UIActivityTypeSaveToCameraRoll, "CameraRoll"},
    {UIActivityTypeMail, "Email"},
    {UIActivityTypePostToFacebook, "Facebook"},
    {UIActivityTypePostToTwitter, "Twitter"},
    {InstagramActivity::kType, InstagramActivity::kTitle},
};

// A type that is not in the table passes through unchanged, so the game can receive a full system
// type.
std::string_view ShortName(std::string_view activityType) {
    for (const auto& [type, name] : kShortNames) {
        if (type == activityType) return name;
    }
    return activityType;
}

// A null path and a file that does not load end alike: a warning and no picture.
std::optional<Picture> LoadPicture(const SocialNetwork::OptionalText& path) {
    std::optional<Picture> picture = path ? Picture::Load(*path) : std::nullopt;
    if (!picture) Log::Warning(Format("Cannot load the image \"{}\"", path.value_or("")));
    return picture;
}

}  // namespace

SocialNetwork& SocialNetwork::Get() { return Slot<SocialNetwork>(); }

void SocialNetwork::showShareOptionsWithImage(OptionalText image, OptionalText withMessage, OptionalText withURL,
                                              OptionalText withEmailSubject) {
    // Loaded before the fields change, so a bad path leaves those of the previous sheet in place.
    const std::optional<Picture> picture = LoadPicture(image);
    if (!picture) return ShareMessages::Failed();

    imagePath = std::move(image);
    message = std::move(withMessage);
    gameUrl = std::move(withURL);
    // One to three items: the picture, then the message and the link if given. Their count fixes
    // how many sources the sheet has, whatever an activity gets later.
    const std::vector<ShareItem> items = WithTexts(*picture);
    const auto sheet =
        std::make_shared<TarnActivityViewController>(*this, Count(items), std::make_unique<InstagramActivity>(), items);
    if (withEmailSubject) sheet->values["subject"] = *withEmailSubject;
    Configure(*sheet);
    sheet->Present([this] {
        Log::Info("Activity is visible");
        // Set in the callback, so the flag means that the sheet is up and not merely asked for.
        isViewControllerVisible = true;
        ShareMessages::OptionsDidLoad();
    });
}

void SocialNetwork::Configure(ShareSheet& sheet) {
    // Saving to the album has its own call, `saveToGallery`, and is kept off the sheet.
    sheet.excludedActivityTypes = {UIActivityTypePrint, UIActivityTypeCopyToPasteboard, UIActivityTypeAssignToContact,
                                   UIActivityTypeSaveToCameraRoll};
    if (SystemHas::ReadingListActivity()) sheet.excludedActivityTypes.push_back(UIActivityTypeAddToReadingList);

    // The trailing pack lets one lambda fit both handlers, whether or not further arguments follow
    // the first two.
    const auto onClosed = [this](const std::string& activityType, bool completed, auto... /*returnedItems*/) {
        OnSheetClosed(activityType, completed);
    };
    if (SystemHas::CompletionWithItems()) {
        sheet.completionWithItemsHandler = onClosed;
    } else {
        sheet.completionHandler = onClosed;
    }

    if (DeviceInfo::Get().UserInterfaceIdiom == Idiom::Tablet && SystemHas::PopoverPresentation()) {
        sheet.modalPresentationStyle = PresentationStyle::Popover;
        // A popover needs a view to point from; other presentations do not.
        sheet.popoverSourceView = View::Root;
    }
}

void SocialNetwork::OnSheetClosed(const std::string& activityType, bool completed) {
    Log::Info(Format("completed dialog - activity: {} - finished flag: {}", activityType, int{completed}));
    if (completed) {
        ShareMessages::SucceededAndDone(ShortName(activityType));
    } else {
        // This can follow an earlier `OnShareSuccess` from the extra activity, which leaves the
        // sheet up until the user closes it.
        ShareMessages::Failed();
    }
    isViewControllerVisible = false;
}

std::vector<ShareItem> SocialNetwork::itemsForActivityType(const std::string& activityType) {
    // Read again from the stored path, so the file must still exist when the user picks an
    // activity. If it is gone, the activity gets no items.
    const std::optional<Picture> picture = LoadPicture(imagePath);
    if (!picture) return {};
    // The picture alone goes here; the sheet fills the positions of the message and the link with
    // empty items.
    if (activityType == UIActivityTypePostToFacebook) return {*picture};
    return WithTexts(*picture);
}

std::vector<ShareItem> SocialNetwork::WithTexts(const Picture& picture) const {
    std::vector<ShareItem> items{picture};
    if (message) items.emplace_back(*message);
    if (gameUrl) items.emplace_back(Link{*gameUrl});
    return items;
}

void SocialNetwork::saveToGallery(OptionalText image, OptionalText successText, OptionalText failText,
                                  OptionalText okText) {
    // Stored first because `didFinishSavingWithError` takes the alert's texts from these fields.
    savedSuccess = std::move(successText);
    savedFailed = std::move(failText);
    ok = std::move(okText);
    const std::optional<Picture> picture = LoadPicture(image);
    // Without a picture the album is not touched, and the failure is reported like a failed save.
    didFinishSavingWithError(!picture || !SaveToAlbum(*picture));
}

void SocialNetwork::didFinishSavingWithError(bool failed) {
    if (failed) {
        ShareMessages::Failed();
    } else {
        // The full system type is sent here, not the short "CameraRoll" that `ShortName` would
        // give.
        ShareMessages::SucceededAndDone(UIActivityTypeSaveToCameraRoll);
    }

    // The newer alert has the text as its title, the older one as its message.
    Panel alert{.buttons = {{ok.value_or(""), [] {}}}};
    (SystemHas::AlertController() ? alert.title : alert.message) = (failed ? savedFailed : savedSuccess).value_or("");
    ModalPanel::Get().Show(std::move(alert));
}

}  // namespace native
