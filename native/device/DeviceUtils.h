#pragma once

#include <optional>
#include <string>

// The bridge to what the phone knows of itself, and to its alerts. Texts are UTF-8.
extern "C" {

/// These two share one buffer, which holds 255 bytes: a result lasts until the next call of either.
const char* _GetBundleIdentifier();
/// Null when the bundle has no version.
const char* _GetBundleVersion();
/// Null when the system names none. The text lasts until the next call.
const char* _GetPreferredLanguage();
bool _IsOtherAudioPlaying();
bool _IsInternetReachable();
/// Any text may be null; see `native::DeviceUtils::showAlert`.
void _ShowNativeAlert(const char* title, const char* message, const char* confirmText, const char* cancelText,
                      const char* gameObject, const char* methodName);
}

namespace native {

/// Shows alerts, and remembers whom the last one answered to.
class DeviceUtils {
public:
    static DeviceUtils& sharedInstance();

    /// A null text leaves its button out, and a null name keeps the last alert's. The answer, "yes" or "no", is sent
    /// to the names in force now, once both have been given.
    void showAlert(const char* title, const char* message, const char* confirmText, const char* cancelText,
                   const char* gameObject, const char* methodName);

    std::optional<std::string> answerObject;
    std::optional<std::string> answerMethod;
};

}  // namespace native
