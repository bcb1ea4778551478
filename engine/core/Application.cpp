/*
 * Answers the game's questions about screen, platform and settings from the running engine; the
 * calls that read settings throw when there is none.
 */
#include "engine/core/Application.h"

#include <cmath>

#include "engine/core/Engine.h"

namespace engine {
namespace {

constexpr float kNarrowestTablet = 0.7f;  // width over height
constexpr float kTabletInches = 9.7f;
constexpr float kPhoneInches = 4.0f;

const EngineSettings& Settings() { return Engine::Current().Settings(); }

}  // namespace

int Screen::Width() { return Settings().screenWidth; }
int Screen::Height() { return Settings().screenHeight; }

float Screen::Dpi() {
    const auto width = static_cast<float>(Width());
    const auto height = static_cast<float>(Height());
    // The diagonal in pixels over that in inches: 768 by 1024 has a ratio of 0.75, so 1280 / 9.7,
    // about 132. The casts matter, since whole numbers would make the ratio of an upright screen
    // 0.
    return std::hypot(width, height) / (width / height >= kNarrowestTablet ? kTabletInches : kPhoneInches);
}

RuntimePlatform Application::Platform() { return Device::Get().Platform; }
bool Application::IsDebugBuild() { return Settings().debugBuild; }
const std::string& Application::Language() { return Settings().language; }
const std::string& Application::DataFolder() { return Settings().dataFolder; }
void Application::Quit() { Engine::Current().RequestQuit(); }

void Application::OpenUrl(std::string_view url) {
    Log::Info(Format("Opening {}", url));
    // Without a handler, the log line is all that happens.
    if (Settings().openUrl) Settings().openUrl(std::string(url));
}

}  // namespace engine
