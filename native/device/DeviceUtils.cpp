/*
 * Answers the game's questions about the phone from `DeviceInfo` and shows native alerts. Returned
 * texts live in a slot, since the caller gets a bare pointer and frees nothing. An alert goes from
 * the bridge through the shared `DeviceUtils` to the modal panel, and the button's handler later
 * posts the answer to a scene object.
 */
#include "native/device/DeviceUtils.h"

#include "engine/core/Log.h"
#include "engine/core/Slot.h"
#include "engine/scene/Scene.h"
#include "native/TextBuffer.h"
#include "native/device/Reachability.h"
#include "system/DeviceInfo.h"
#include "system/ModalPanel.h"

using namespace engine;
using phone::DeviceInfo;

namespace {

constexpr std::string_view kFirstWithAlertController = "8.0";
/// From this version on, a preferred language carries its region, so the locale is the easier place to look.
constexpr std::string_view kFirstWithRegionalLanguages = "9.0";

// The language has its own string, so asking for it leaves a bundle text intact.
struct ReturnedTexts {
    native::TextBuffer bundle;
    std::string language;
};

}  // namespace

const char* _GetBundleIdentifier() { return Slot<ReturnedTexts>().bundle.Hold(DeviceInfo::Get().BundleIdentifier); }

const char* _GetBundleVersion() {
    const std::optional<std::string>& version = DeviceInfo::Get().BundleVersion;
    return version ? Slot<ReturnedTexts>().bundle.Hold(*version) : nullptr;
}

const char* _GetPreferredLanguage() {
    const DeviceInfo& device = DeviceInfo::Get();
    std::string& code = Slot<ReturnedTexts>().language;
    if (device.IsSystemAtLeast(kFirstWithRegionalLanguages)) {
        // "en_US" gives "en" and "zh_Hans_CN" gives "zh_Hans": the cut is at the last underscore.
        // Without one, `rfind` answers npos and the whole identifier stays.
        code = device.LocaleIdentifier.substr(0, device.LocaleIdentifier.rfind('_'));
    } else {
        code = device.PreferredLanguages.empty() ? "" : device.PreferredLanguages.front();
    }
    return code.empty() ? nullptr : code.c_str();
}

bool _IsOtherAudioPlaying() {
    const DeviceInfo& device = DeviceInfo::Get();
    // No answer from the system counts as 0, which leaves the decision to the music player.
    const int other = device.OtherAudio.value_or(0);
    Log::Info(Format("OtherAudioIsPlaying={}", other));
    return other != 0 || device.MusicPlayer == phone::PlaybackState::Playing;
}

bool _IsInternetReachable() { return native::Reachability::isNetworkActive(); }

void _ShowNativeAlert(const char* title, const char* message, const char* confirmText, const char* cancelText,
                      const char* gameObject, const char* methodName) {
    native::DeviceUtils::sharedInstance().showAlert(title, message, confirmText, cancelText, gameObject, methodName);
}

namespace native {

DeviceUtils& DeviceUtils::sharedInstance() { return Slot<DeviceUtils>(); }

void DeviceUtils::showAlert(const char* title, const char* message, const char* confirmText, const char* cancelText,
                            const char* gameObject, const char* methodName) {
    if (gameObject) answerObject = gameObject;
    if (methodName) answerMethod = methodName;

    phone::Panel panel{title ? title : "", message ? message : ""};
    // `panel.buttons.size()` is read before the button is added, so it is the button's own index:
    // "no" is 0 and "yes" is 1, or "yes" is 0 when there is no cancel button. Adding confirm first
    // would change the logged numbers.
    const auto addButton = [&](const char* label, const char* answer) {
        // The older kind of alert tells only which of its buttons was pressed.
        const std::string logLine = DeviceInfo::Get().IsSystemAtLeast(kFirstWithAlertController)
                                        ? Format("press {}", answer)
                                        : Format("clickedButtonAtIndex {}", panel.buttons.size());
        // The names are copied, so a later alert with other names does not redirect the answer of
        // this one. `answer` can stay a pointer because both callers pass a literal.
        const auto onPress = [logLine, answer, object = answerObject, method = answerMethod] {
            Log::Info(logLine);
            if (object && method) Scene::PostMessage(*object, *method, answer);
        };
        panel.buttons.push_back({label, onPress});
    };
    if (cancelText) addButton(cancelText, "no");
    if (confirmText) addButton(confirmText, "yes");
    phone::ModalPanel::Get().Show(std::move(panel));
}

}  // namespace native
