/*
 * Forwards share requests to the native bridge, and skips the bridge for all but saving when the
 * app is not running on an iPhone.
 */
#include "game/frontend/photo/ShareBackend.h"

#include "engine/core/Application.h"
#include "native/share/ShareBridge.h"

namespace game {

namespace {

bool IsOnPhone() { return engine::Application::Platform() == engine::RuntimePlatform::IPhonePlayer; }

}  // namespace

void IosShareBackend::Init() {
    if (IsOnPhone()) _InitShareSheet();
}

void IosShareBackend::ShowShareOptions(const std::string& imagePath, const std::string& message, const std::string& url,
                                       const std::string& emailSubject) {
    // The pointers last only as long as the caller's strings, so the bridge must copy whatever it
    // keeps after returning.
    if (IsOnPhone()) _ShowShareOptions(imagePath.c_str(), message.c_str(), url.c_str(), emailSubject.c_str());
}

// Off the phone this is false without asking the bridge.
bool IosShareBackend::IsShareSheetVisible() const { return IsOnPhone() && _IsShareSheetVisible(); }

void IosShareBackend::SaveToGallery(const std::string& imagePath, const std::string& successText,
                                    const std::string& failText, const std::string& okText) {
    _SaveToGallery(imagePath.c_str(), successText.c_str(), failText.c_str(), okText.c_str());
}

}  // namespace game
