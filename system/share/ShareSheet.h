#pragma once

#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "system/share/ShareItem.h"

namespace phone {

// The types of the system's own activities.
inline constexpr std::string_view UIActivityTypeMail = "UIActivityTypeMail";
inline constexpr std::string_view UIActivityTypeMessage = "UIActivityTypeMessage";
inline constexpr std::string_view UIActivityTypePostToFacebook = "UIActivityTypePostToFacebook";
inline constexpr std::string_view UIActivityTypePostToTwitter = "UIActivityTypePostToTwitter";
inline constexpr std::string_view UIActivityTypeSaveToCameraRoll = "UIActivityTypeSaveToCameraRoll";
inline constexpr std::string_view UIActivityTypePrint = "UIActivityTypePrint";
inline constexpr std::string_view UIActivityTypeCopyToPasteboard = "UIActivityTypeCopyToPasteboard";
inline constexpr std::string_view UIActivityTypeAssignToContact = "UIActivityTypeAssignToContact";
inline constexpr std::string_view UIActivityTypeAddToReadingList = "UIActivityTypeAddToReadingList";

/// What only newer systems have.
namespace SystemHas {
bool ReadingListActivity();
bool CompletionWithItems();
bool PopoverPresentation();
bool AlertController();
}  // namespace SystemHas

/// The views that a popover can point at: the window's root, and that of whatever the root presents.
enum class View { None, Root, Presented };
enum class PresentationStyle { FullScreen = 0, Popover = 7 };
enum class Orientations { Portrait = 2, PortraitUpsideDown = 4, AnyPortrait = 6 };

/// How the application's shell lets the screen turn.
inline constexpr Orientations kShellOrientations = Orientations::AnyPortrait;

/// An activity that the application adds to the sheet. The sheet stays up while it works, until the user closes it.
class Activity {
public:
    virtual ~Activity() = default;

    virtual std::string_view activityType() const = 0;
    virtual std::string_view activityTitle() const = 0;
    /// The name of its icon among the application's resources.
    virtual std::string_view activityImage() const = 0;
    virtual bool canPerformWithActivityItems(std::span<const ShareItem> items) const = 0;
    virtual void prepareWithActivityItems(std::span<const ShareItem> items) = 0;
    /// What it shows inside the sheet. With none, it is asked to `performActivity`.
    virtual View activityViewController() const = 0;
    virtual void performActivity() = 0;
};

/// Supplies one item of a sheet.
class ActivityItemSource {
public:
    virtual ~ActivityItemSource() = default;

    /// Shows what kind of item is to come, before an activity is chosen.
    virtual ShareItem activityViewControllerPlaceholderItem() = 0;
    virtual ShareItem itemForActivityType(const std::string& activityType) = 0;
};

/// The share sheet: a modal panel of activities. The system's own leave their items in the outbox. Make it with
/// `std::make_shared`: it keeps itself alive while it is up.
class ShareSheet : public std::enable_shared_from_this<ShareSheet> {
public:
    static constexpr std::string_view kCancelLabel = "Cancel";

    virtual ~ShareSheet() = default;

    virtual bool shouldAutorotate() const { return false; }
    virtual Orientations supportedInterfaceOrientations() const { return Orientations::Portrait; }

    void Present(const std::function<void()>& onPresented);

    std::vector<ActivityItemSource*> itemSources;
    std::vector<std::unique_ptr<Activity>> applicationActivities;
    std::vector<std::string_view> excludedActivityTypes;
    std::map<std::string, std::string, std::less<>> values;  ///< mail reads "subject"
    PresentationStyle modalPresentationStyle = PresentationStyle::FullScreen;
    View popoverSourceView = View::None;

    // The newer handler is called when it is set. A cancelled sheet reports an empty type.
    std::function<void(const std::string& activityType, bool completed)> completionHandler;
    std::function<void(const std::string& activityType, bool completed, std::span<const ShareItem> returnedItems)>
        completionWithItemsHandler;

private:
    void ShowPanel();
    std::vector<ShareItem> CollectItems(const std::string& activityType);
    void RunSystemActivity(const std::string& activityType, std::string_view label);
    void RunApplicationActivity(Activity& activity);
    void Complete(const std::string& activityType, bool completed);

    std::vector<Activity*> offered_;
};

}  // namespace phone
