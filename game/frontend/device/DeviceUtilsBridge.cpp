/*
 * Wraps the native device functions in C++ types and puts a default where a native string is null.
 * The audio question and the alert reach the native side only on an iPhone, while the other calls
 * go through on every platform.
 */
#include "game/frontend/device/DeviceUtilsBridge.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "native/device/DeviceUtils.h"

namespace game {

using namespace engine;

namespace {

constexpr const char* kDefaultVersion = "1.0";

bool IsOnPhone() { return Application::Platform() == RuntimePlatform::IPhonePlayer; }

}  // namespace

std::string DeviceUtilsBridge::GetBundleVersion() {
    const char* version = _GetBundleVersion();
    // A std::string must not be built from a null pointer, hence the fallback.
    return version ? version : kDefaultVersion;
}

bool DeviceUtilsBridge::IsOtherAudioPlaying() {
    Log::Info("Asking whether other audio is playing");
    // Off the phone the answer is false and the native function is not called.
    return IsOnPhone() && _IsOtherAudioPlaying();
}

Language DeviceUtilsBridge::GetDeviceLanguage() {
    Log::Info("Asking for the device's language");
    const char* preferred = _GetPreferredLanguage();
    const std::string code(preferred ? preferred : kDefaultLanguageCode);
    Log::Info(Format("The device's language is \"{}\"", code));
    return LanguageFromDeviceCode(code);
}

bool DeviceUtilsBridge::IsInternetReachable() { return _IsInternetReachable(); }

void DeviceUtilsBridge::ShowAlert(const char* title, const char* message, const char* confirmText,
                                  const char* cancelText, const char* objectName, const char* methodName) {
    // Off the phone nothing is shown, so no answer is sent either.
    if (IsOnPhone()) _ShowNativeAlert(title, message, confirmText, cancelText, objectName, methodName);
}

}  // namespace game
