/*
 * Holds the settings of one scene test and answers whether the test is shut out on this platform
 * and whether a thrown exception was expected. Both answers go by name: the platform's enum name
 * picks a mask bit, and exception names are looked up in the type registry.
 */
#include "game/devtools/harness/SceneTestCase.h"

#include <algorithm>

#include "engine/Scripting.h"
#include "engine/core/text/Text.h"
#include "engine/core/types/TypeRegistry.h"

namespace game {

using namespace engine;

namespace {

constexpr float kShortestTimeout = 0.01f;

}  // namespace

void SceneTestCase::Describe(TypeBuilder<SceneTestCase>& type) {
    type.Base<Behaviour>();
    type.Field("Timeout", &SceneTestCase::Timeout);
    type.Field("Ignored", &SceneTestCase::Ignored);
    type.Field("SucceedAfterAllChecks", &SceneTestCase::SucceedAfterAllChecks);
    type.Field("ExpectException", &SceneTestCase::ExpectException);
    type.Field("ExpectedExceptions", &SceneTestCase::ExpectedExceptions);
    type.Field("SucceedOnExpectedException", &SceneTestCase::SucceedOnExpectedException);
    type.Field("IncludedPlatforms", &SceneTestCase::IncludedPlatforms);
}

void SceneTestCase::OnValidate() { Timeout = Mathf::Max(Timeout, kShortestTimeout); }

std::optional<std::string> SceneTestCase::FindTypeByName(std::string_view name) {
    if (!TypeRegistry::Get().IsException(name)) return std::nullopt;
    // Without a separator, npos + 1 wraps to 0 and the whole name stays.
    return std::string(name.substr(name.find_last_of(":.") + 1));
}

bool SceneTestCase::IsExcludedOnPlatform() const {
    const std::optional<TestPlatformMask> platform = ParseEnum<TestPlatformMask>(EnumName(Application::Platform()));
    if (!platform) Log::Warning("Scene tests do not know this platform", this);
    // A platform without a bit counts as excluded. Android | IPhonePlayer is 128 + 256 = 384, and
    // 384 & 4 is 0, so WindowsPlayer is excluded.
    return !platform || (static_cast<int>(IncludedPlatforms) & static_cast<int>(*platform)) == 0;
}

bool SceneTestCase::IsExpectedException(std::string_view typeName) const {
    if (!ExpectException) return false;
    const std::string_view thrown = Text::Trim(typeName);
    return std::ranges::any_of(Text::Split(ExpectedExceptions, ','), [&](const std::string& part) {
        const std::string_view expected = Text::Trim(part);
        // An unregistered entry gives nullopt here, which never equals the thrown name.
        return expected == thrown || FindTypeByName(expected) == thrown ||
               TypeRegistry::Get().ExceptionDerivesFrom(thrown, expected);
    });
}

}  // namespace game
