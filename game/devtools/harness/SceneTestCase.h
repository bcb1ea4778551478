#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/Behaviour.h"

namespace game {

/// A bit for each `engine::RuntimePlatform`, under the same name.
enum class TestPlatformMask {
    All = -1,
    OSXEditor = 1 << 0,
    OSXPlayer = 1 << 1,
    WindowsPlayer = 1 << 2,
    OSXWebPlayer = 1 << 3,
    OSXDashboardPlayer = 1 << 4,
    WindowsWebPlayer = 1 << 5,
    WindowsEditor = 1 << 6,
    IPhonePlayer = 1 << 7,
    Android = 1 << 8,
    NaCl = 1 << 9,
    LinuxPlayer = 1 << 10,
};

/// Makes a root object, with everything below it, one test of the scene.
class SceneTestCase : public engine::Behaviour {
public:
    static void Describe(engine::TypeBuilder<SceneTestCase>& type);
    /// The simple name of the registered exception type that `name`, with or without its namespace, stands for.
    static std::optional<std::string> FindTypeByName(std::string_view name);

    float Timeout = 5;  ///< seconds
    bool Ignored = false;
    bool SucceedAfterAllChecks = false;
    bool ExpectException = false;
    std::string ExpectedExceptions;  ///< type names between commas; a base type stands for its family
    bool SucceedOnExpectedException = false;
    TestPlatformMask IncludedPlatforms = TestPlatformMask::All;

    bool IsExcludedOnPlatform() const;
    bool IsExpectedException(std::string_view typeName) const;

    void OnValidate() override;
};

}  // namespace game
