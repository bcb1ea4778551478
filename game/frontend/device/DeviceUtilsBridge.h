#pragma once

#include <string>

#include "game/frontend/localization/Language.h"

namespace game {

/// What only the phone can answer. Nothing is cached.
class DeviceUtilsBridge {
public:
    static std::string GetBundleVersion();
    static bool IsOtherAudioPlaying();
    static Language GetDeviceLanguage();
    static bool IsInternetReachable();

    /// The answer, "yes" or "no", arrives in a later frame as a message to that method of that object. Any text may be
    /// null: a null button is left out, and a null name keeps the last alert's.
    static void ShowAlert(const char* title, const char* message, const char* confirmText, const char* cancelText,
                          const char* objectName, const char* methodName);
};

}  // namespace game
