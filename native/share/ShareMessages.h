/*
 * Posts the outcome of a share to one scene object, with the activity's name as the argument where
 * there is one.
 */
#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Scene.h"

/// The answers that the share bridge sends to the game.
namespace native::ShareMessages {

inline constexpr const char* kReceiver = "Scene";

inline void OptionsDidLoad() { engine::Scene::PostMessage(kReceiver, "ShareOptionsDidLoad", ""); }
inline void Failed() { engine::Scene::PostMessage(kReceiver, "OnShareFailed", ""); }
// The argument is copied into a string because a view need not be terminated.
inline void Succeeded(std::string_view activity) {
    engine::Scene::PostMessage(kReceiver, "OnShareSuccess", std::string(activity));
}
inline void SucceededAndDone(std::string_view activity) {
    engine::Scene::PostMessage(kReceiver, "OnShareSuccessAndExitPreview", std::string(activity));
}

}  // namespace native::ShareMessages
