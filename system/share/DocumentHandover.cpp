/*
 * Shows a menu for a file and, if the player agrees, posts the file and its annotation to the
 * outbox, telling the delegate about each step.
 */
#include "system/share/DocumentHandover.h"

#include "engine/core/storage/Files.h"
#include "system/ModalPanel.h"
#include "system/share/ShareFolders.h"

namespace phone {

namespace {

void Send(const DocumentHandover& handover) {
    const std::optional<std::string> bytes = engine::Files::Read(handover.path);
    if (!bytes) return;

    // Keeps what follows the last slash. Without a slash, `npos` + 1 wraps to 0 and the whole path
    // is the name.
    std::vector<OutboxFile> files{{handover.path.substr(handover.path.rfind('/') + 1), *bytes}};
    for (const auto& [key, text] : handover.annotation) files.push_back({key + ".txt", text});
    if (!PostToOutbox("Document", files)) return;
    handover.delegate->willBeginSendingToApplication();
    handover.delegate->didEndSendingToApplication();
}

}  // namespace

void DocumentHandover::PresentOpenInMenu(const engine::Rect& from, View in) {
    sourceRect = from;
    sourceView = in;

    const auto close = [delegate = delegate] { delegate->documentInteractionControllerDidDismissOpenInMenu(); };
    // Captures a copy, because the button is pressed after this call has returned.
    const auto open = [handover = *this, close] {
        close();
        Send(handover);
    };
    ModalPanel::Get().Show(
        {.title = "Open in another application",
         .buttons = {{std::string(kOpenLabel), open}, {std::string(ShareSheet::kCancelLabel), close}}});
}

}  // namespace phone
