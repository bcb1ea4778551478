#pragma once

#include <map>
#include <string>

#include "engine/math/Rect.h"
#include "system/share/ShareSheet.h"

namespace phone {

/// Hears how a `DocumentHandover` goes.
class DocumentHandoverDelegate {
public:
    virtual ~DocumentHandoverDelegate() = default;

    virtual void willBeginSendingToApplication() = 0;
    virtual void didEndSendingToApplication() = 0;
    virtual void documentInteractionControllerDidDismissOpenInMenu() = 0;

    // An options menu and a preview are for a real phone to show.
    virtual void documentInteractionControllerWillPresentOptionsMenu() = 0;
    virtual void documentInteractionControllerDidDismissOptionsMenu() = 0;
    virtual void documentInteractionControllerDidEndPreview() = 0;
    virtual void didDismissWithButtonIndex(int index) = 0;
    virtual View viewControllerForPreview() const = 0;
    virtual engine::Rect rectForPreview() const = 0;
    virtual View viewForPreview() const = 0;
};

/// Offers to open a file in another application, which here means copying it and its annotation to the outbox.
struct DocumentHandover {
    static constexpr std::string_view kOpenLabel = "Open";

    /// The delegate must outlive the menu.
    void PresentOpenInMenu(const engine::Rect& from, View in);

    std::string path;
    std::string typeIdentifier;
    std::map<std::string, std::string> annotation;
    DocumentHandoverDelegate* delegate = nullptr;

    // Where the menu points on a real phone; the panel is always centred.
    engine::Rect sourceRect;
    View sourceView = View::None;
};

}  // namespace phone
