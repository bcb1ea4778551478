#pragma once

#include <string>
#include <string_view>

#include "engine/scene/GameObject.h"

/// How any script passes or fails the running scene test: by a line in the log, which the driver reads.
namespace game::SceneTestSignals {

inline constexpr std::string_view kPassMarker = "SceneTest Pass";
inline constexpr std::string_view kFailMarker = "SceneTest Fail";

void Pass(engine::Ref<engine::GameObject> object);
void Fail(engine::Ref<engine::GameObject> object);
void FailWithMessage(engine::Ref<engine::GameObject> object, std::string_view message);
void LogResult(engine::Ref<engine::GameObject> object, std::string_view marker);
engine::Ref<engine::GameObject> FindRoot(engine::Ref<engine::GameObject> object);

/// "text (test name)".
std::string WithTestName(std::string_view text, std::string_view testName);

}  // namespace game::SceneTestSignals
