#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "system/share/ShareSheet.h"

namespace native {

/// Says what each activity gets.
class ActivityItemsDelegate {
public:
    virtual ~ActivityItemsDelegate() = default;
    virtual std::vector<phone::ShareItem> itemsForActivityType(const std::string& activityType) = 0;
};

/// A share sheet whose items depend on the activity. The system asks each source for one item, so the sheet lists
/// itself once for every position and deals the delegate's items out in turn.
class TarnActivityViewController : public phone::ShareSheet, public phone::ActivityItemSource {
public:
    struct DealtItems {
        std::vector<phone::ShareItem> items;
        int index = 0;
    };

    TarnActivityViewController(ActivityItemsDelegate& itemsDelegate, int itemCount,
                               std::unique_ptr<phone::Activity> extraActivity,
                               std::vector<phone::ShareItem> placeholders);

    phone::ShareItem activityViewControllerPlaceholderItem() override;
    phone::ShareItem itemForActivityType(const std::string& activityType) override;
    bool shouldAutorotate() const override { return true; }
    phone::Orientations supportedInterfaceOrientations() const override { return phone::kShellOrientations; }

    ActivityItemsDelegate* delegate;
    int maximumNumberOfItems;  ///< 0: the turns never wrap; -1: they never advance
    std::vector<phone::ShareItem> placeholderItem;
    int itemIdx = 0;                                 ///< counts the requests for a placeholder
    std::map<std::string, DealtItems> itemsMapping;  ///< by activity type
};

}  // namespace native
