#pragma once

#include <optional>
#include <string>

#include "system/share/DocumentHandover.h"
#include "system/share/ShareSheet.h"

namespace native {

/// The sheet's extra activity: hands the photo, with a caption, to the photo application.
class InstagramActivity : public phone::Activity, public phone::DocumentHandoverDelegate {
public:
    static constexpr std::string_view kType = "UIActivityTypePostToInstagram";
    static constexpr std::string_view kTitle = "Instagram";
    /// The application is installed when the system can open this scheme.
    static constexpr std::string_view kUrlScheme = "photofeed";

    static bool hasInstalledApp();

    std::string_view activityType() const override { return kType; }
    std::string_view activityTitle() const override { return kTitle; }
    std::string_view activityImage() const override { return "instagram.png"; }
    /// An image that is too small is logged, not refused.
    bool canPerformWithActivityItems(std::span<const phone::ShareItem> items) const override;
    void prepareWithActivityItems(std::span<const phone::ShareItem> items) override;
    phone::View activityViewController() const override { return phone::View::None; }
    void performActivity() override;
    /// Reports to the game alone, so the sheet stays up.
    void activityDidFinish(bool completed) const;

    void willBeginSendingToApplication() override;
    void didEndSendingToApplication() override;
    void documentInteractionControllerDidDismissOpenInMenu() override;
    void documentInteractionControllerWillPresentOptionsMenu() override;
    void documentInteractionControllerDidDismissOptionsMenu() override;
    void documentInteractionControllerDidEndPreview() override;
    void didDismissWithButtonIndex(int index) override;
    phone::View viewControllerForPreview() const override { return phone::View::Root; }
    engine::Rect rectForPreview() const override { return {}; }
    phone::View viewForPreview() const override { return phone::View::None; }

    std::optional<phone::Picture> shareImage;
    std::string shareString;
    std::optional<phone::DocumentHandover> documentController;
    phone::View instagramActivityVC = phone::View::None;

private:
    /// Answers the file's path, or nothing after logging the failure.
    std::optional<std::string> WriteImage() const;
    void PresentOpenInMenu();
};

}  // namespace native
