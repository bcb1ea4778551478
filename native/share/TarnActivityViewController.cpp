/*
 * Deals a different list of items to each activity through sources that can hand over just one
 * item apiece. Placeholder requests are counted across the whole sheet, while real items are
 * counted by activity type.
 */
#include "native/share/TarnActivityViewController.h"

#include "engine/core/Errors.h"
#include "system/DeviceInfo.h"

namespace native {

using namespace phone;

namespace {

/// Systems from 7 until 9 must be shown the picture again when they begin a second round of the three sources.
constexpr int kSecondRoundStart = 3;

}  // namespace

TarnActivityViewController::TarnActivityViewController(ActivityItemsDelegate& itemsDelegate, int itemCount,
                                                       std::unique_ptr<Activity> extraActivity,
                                                       std::vector<ShareItem> placeholders)
    : delegate(&itemsDelegate), maximumNumberOfItems(itemCount), placeholderItem(std::move(placeholders)) {
    // The same object stands at each position, so only the order of the requests tells the
    // positions apart.
    for (int i = 0; i < itemCount; ++i) itemSources.push_back(this);
    applicationActivities.push_back(std::move(extraActivity));
}

ShareItem TarnActivityViewController::activityViewControllerPlaceholderItem() {
    const int request = itemIdx++;
    const bool asksTwice = SystemHas::ReadingListActivity() && !DeviceInfo::Get().IsSystemAtLeast("9.0");
    // With three sources, request 0 gets the picture and requests 1 and 2 an empty text; where the
    // system asks twice, request 3 gets the picture again.
    if (request == 0 || (asksTwice && request == kSecondRoundStart)) return engine::At(placeholderItem, 0);
    return std::string();
}

ShareItem TarnActivityViewController::itemForActivityType(const std::string& activityType) {
    const auto [entry, isNew] = itemsMapping.try_emplace(activityType);
    auto& [items, index] = entry->second;
    // The delegate is asked once for a type, and an empty answer is kept too.
    if (isNew) items = delegate->itemsForActivityType(activityType);

    ShareItem item = index < engine::Count(items) ? engine::At(items, index) : ShareItem();
    // With a maximum of 3 the index runs 0, 1, 2, 0, so a repeated round starts at the picture. A
    // list of one item gives that item and then two empty ones.
    index = maximumNumberOfItems == 0 ? index + 1 : (index + 1) % maximumNumberOfItems;
    return item;
}

}  // namespace native
