#pragma once

#include <string_view>

#include "engine/scene/GameObject.h"

/// How the game makes sound. Each call goes to the `AudioEventManager`, and does nothing when there is none or when the
/// event's name is empty. With no target, the event is posted on the manager's own object.
namespace engine::Audio {

bool IsAvailable();

void Play(std::string_view event, Ref<GameObject> target = {});
/// Stops the instances on the target.
void Stop(std::string_view event, Ref<GameObject> target = {});
/// Stops every instance, on whatever object it plays.
void StopAll(std::string_view event, Ref<GameObject> target = {});
void SetSwitch(std::string_view event, std::string_view variant, Ref<GameObject> target = {});
void SetParameter(std::string_view event, std::string_view parameter, float value, Ref<GameObject> target = {});

/// With no object, anywhere.
bool IsActive(std::string_view event, Ref<GameObject> object = {});

}  // namespace engine::Audio
