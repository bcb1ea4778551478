/*
 * Fills the device description from the project's settings, the screen and the application's
 * language, and compares system versions as lists of numbers.
 */
#include "system/DeviceInfo.h"

#include "engine/core/Application.h"
#include "engine/core/text/Text.h"
#include "engine/scene/content/Project.h"

namespace phone {

using namespace engine;

namespace {

constexpr float kNarrowestTablet = 0.7f;  ///< width over height

/// Without trailing zeros, so that "9" and "9.0" compare equal.
std::vector<int> VersionNumbers(std::string_view version) {
    std::vector<int> numbers;
    // A part that is no number counts as 0.
    for (const std::string& part : Text::Split(version, '.')) numbers.push_back(Text::ParseInt(part).value_or(0));
    while (!numbers.empty() && numbers.back() == 0) numbers.pop_back();
    return numbers;
}

}  // namespace

DeviceInfo::DeviceInfo()
    : BundleIdentifier(Project::Get().Setting("BundleIdentifier")),
      PreferredLanguages{Application::Language()},
      LocaleIdentifier(Application::Language()) {
    // At 768 by 1024 the limit is 716.8, which makes a tablet; at 640 by 1136 it is 795.2, which
    // makes a phone.
    const bool isWide = static_cast<float>(Screen::Width()) >= kNarrowestTablet * static_cast<float>(Screen::Height());
    UserInterfaceIdiom = isWide ? Idiom::Tablet : Idiom::Phone;
    if (std::string version = Project::Get().Setting("CFBundleVersion"); !version.empty()) BundleVersion = version;
}

DeviceInfo& DeviceInfo::Get() { return Slot<DeviceInfo>(); }

bool DeviceInfo::IsSystemAtLeast(std::string_view version) const {
    // Vectors compare from the left and a mere prefix is smaller, so {9, 3} is below both {9, 3,
    // 1} and {10}.
    return VersionNumbers(SystemVersion) >= VersionNumbers(version);
}

}  // namespace phone
