#pragma once

#include <string>
#include <string_view>

#include "engine/core/Slot.h"

namespace engine {

enum class RuntimePlatform {
    OSXEditor = 0,
    OSXPlayer = 1,
    WindowsPlayer = 2,
    OSXWebPlayer = 3,
    OSXDashboardPlayer = 4,
    WindowsWebPlayer = 5,
    WindowsEditor = 7,
    IPhonePlayer = 8,
    Android = 11,
    NaCl = 12,
    LinuxPlayer = 13,
};

/// The device as the game sees it, and what the game has asked of it. The host reads these; tests may set them.
struct Device {
    static constexpr int kNeverSleep = -1;
    static constexpr int kSystemSleepSetting = -2;

    static Device& Get() { return Slot<Device>(); }

    RuntimePlatform Platform = RuntimePlatform::IPhonePlayer;
    int Generation = 0;  ///< the hardware's number; 0 for a model that is not known
    bool SupportsRenderTextures = true;

    int TargetFrameRate = 60;
    int AntiAliasing = 0;  ///< samples per pixel; 0 is off
    int SleepTimeout = kSystemSleepSetting;
    bool LoadingIndicatorShown = false;
    int LoadingIndicatorStyle = 0;
    bool FullScreen = false;
    bool CursorShown = true;
    bool CursorLocked = false;
};

/// The fixed screen, in pixels; its origin is the bottom left.
namespace Screen {
int Width();
int Height();
/// Chosen so that a screen at least 0.7 as wide as high has a tablet's size, and a narrower one a phone's.
float Dpi();
}  // namespace Screen

namespace Application {
RuntimePlatform Platform();
bool IsDebugBuild();
/// The device's language code, such as "en" or "zh-Hans".
const std::string& Language();
/// Where the game may write.
const std::string& DataFolder();
/// Ends the program after this frame.
void Quit();
void OpenUrl(std::string_view url);
}  // namespace Application

}  // namespace engine
