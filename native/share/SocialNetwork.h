#pragma once

#include <optional>
#include <string>

#include "native/share/TarnActivityViewController.h"

namespace native {

/// Presents the share sheet and saves to the album, and tells the game how it went.
class SocialNetwork : public ActivityItemsDelegate {
public:
    using OptionalText = std::optional<std::string>;

    static SocialNetwork& Get();

    void showShareOptionsWithImage(OptionalText image, OptionalText withMessage, OptionalText withURL,
                                   OptionalText withEmailSubject);
    void saveToGallery(OptionalText image, OptionalText successText, OptionalText failText, OptionalText okText);
    std::vector<phone::ShareItem> itemsForActivityType(const std::string& activityType) override;

    bool isViewControllerVisible = false;
    // Of the latest sheet.
    OptionalText message;
    OptionalText gameUrl;
    OptionalText imagePath;
    // Of the latest save.
    OptionalText savedSuccess;
    OptionalText savedFailed;
    OptionalText ok;

private:
    std::vector<phone::ShareItem> WithTexts(const phone::Picture& picture) const;
    void Configure(phone::ShareSheet& sheet);
    void OnSheetClosed(const std::string& activityType, bool completed);
    void didFinishSavingWithError(bool failed);
};

}  // namespace native
