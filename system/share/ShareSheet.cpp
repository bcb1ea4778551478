/*
 * Runs a share sheet as a modal panel with a button for each system activity that is not left out,
 * for each application activity that accepts the items, and for cancelling. Present asks the
 * sources for placeholders to settle which application activities to offer; the real items are
 * fetched once an activity is chosen, for its type. System activities write them to the outbox and
 * report through Complete, as Cancel does, while application activities work with the panel shown
 * again.
 */
#include "system/share/ShareSheet.h"

#include <algorithm>

#include "system/DeviceInfo.h"
#include "system/ModalPanel.h"
#include "system/share/ShareFolders.h"

namespace phone {

namespace {

struct SystemActivity {
    std::string_view type;
    std::string_view label;  ///< also names its folders in the outbox
};

constexpr SystemActivity kSystemActivities[] = {
    {UIActivityTypeMail, "Mail"},
    {UIActivityTypeMessage, "Message"},
    {UIActivityTypePostToFacebook, "Timeline"},
    {UIActivityTypePostToTwitter, "Microblog"},
    {UIActivityTypeSaveToCameraRoll, "Album"},
    {UIActivityTypePrint, "Print"},
    {UIActivityTypeCopyToPasteboard, "Copy"},
    {UIActivityTypeAssignToContact, "Contact"},
    {UIActivityTypeAddToReadingList, "Read later"},
};

std::vector<OutboxFile> ToFiles(std::span<const ShareItem> items) {
    std::vector<OutboxFile> files;
    for (const ShareItem& item : items) {
        if (const auto* picture = std::get_if<Picture>(&item)) {
            files.push_back({"photo.png", picture->EncodeToPng()});
        } else {
            // A monostate would end up here as a message saying "(nothing)", but CollectItems
            // drops those beforehand.
            files.push_back({std::holds_alternative<Link>(item) ? "link.txt" : "message.txt", ToText(item)});
        }
    }
    return files;
}

}  // namespace

bool SystemHas::ReadingListActivity() { return DeviceInfo::Get().IsSystemAtLeast("7.0"); }

bool SystemHas::CompletionWithItems() { return DeviceInfo::Get().IsSystemAtLeast("8.0"); }

bool SystemHas::PopoverPresentation() { return DeviceInfo::Get().IsSystemAtLeast("8.0"); }

bool SystemHas::AlertController() { return DeviceInfo::Get().IsSystemAtLeast("8.0"); }

void ShareSheet::Present(const std::function<void()>& onPresented) {
    std::vector<ShareItem> placeholders;
    for (ActivityItemSource* source : itemSources)
        placeholders.push_back(source->activityViewControllerPlaceholderItem());
    // These are raw pointers to activities that applicationActivities owns, so the activities must
    // live as long as the buttons made from them. Without the clearing, a second Present would
    // offer each one twice.
    offered_.clear();
    for (const auto& activity : applicationActivities) {
        if (activity->canPerformWithActivityItems(placeholders)) offered_.push_back(activity.get());
    }
    ShowPanel();
    onPresented();
}

void ShareSheet::ShowPanel() {
    // Every button captures this pointer, which keeps the sheet alive for as long as the panel
    // holds its buttons. The call throws unless a shared_ptr already owns the sheet.
    const std::shared_ptr<ShareSheet> self = shared_from_this();
    Panel panel{.title = "Share"};
    for (const SystemActivity& activity : kSystemActivities) {
        if (std::count(excludedActivityTypes.begin(), excludedActivityTypes.end(), activity.type) > 0) continue;
        if (activity.type == UIActivityTypeAddToReadingList && !SystemHas::ReadingListActivity()) continue;
        panel.buttons.push_back({std::string(activity.label), [self, activity] {
                                     self->RunSystemActivity(std::string(activity.type), activity.label);
                                 }});
    }
    for (Activity* activity : offered_) {
        panel.buttons.push_back(
            {std::string(activity->activityTitle()), [self, activity] { self->RunApplicationActivity(*activity); }});
    }
    panel.buttons.push_back({std::string(kCancelLabel), [self] { self->Complete({}, false); }});
    ModalPanel::Get().Show(std::move(panel));
}

std::vector<ShareItem> ShareSheet::CollectItems(const std::string& activityType) {
    std::vector<ShareItem> items;
    for (ActivityItemSource* source : itemSources) {
        ShareItem item = source->itemForActivityType(activityType);
        if (!std::holds_alternative<std::monostate>(item)) items.push_back(std::move(item));
    }
    return items;
}

void ShareSheet::RunSystemActivity(const std::string& activityType, std::string_view label) {
    std::vector<OutboxFile> files = ToFiles(CollectItems(activityType));
    // The subject travels as one more file after the items, and only for mail.
    if (const auto subject = values.find("subject"); subject != values.end() && activityType == UIActivityTypeMail) {
        files.push_back({"subject.txt", subject->second});
    }
    Complete(activityType, PostToOutbox(label, files));
}

void ShareSheet::RunApplicationActivity(Activity& activity) {
    // The panel goes up again before the activity starts, so the sheet is there while it works.
    // Complete is not called here: the handlers are told once the user picks a system activity or
    // Cancel.
    ShowPanel();
    activity.prepareWithActivityItems(CollectItems(std::string(activity.activityType())));
    if (activity.activityViewController() == View::None) activity.performActivity();
}

void ShareSheet::Complete(const std::string& activityType, bool completed) {
    if (completionWithItemsHandler) {
        completionWithItemsHandler(activityType, completed, {});
    } else if (completionHandler) {
        completionHandler(activityType, completed);
    }
}

}  // namespace phone
