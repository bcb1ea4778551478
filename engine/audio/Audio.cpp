/*
 * Forwards the game's sound calls to the AudioEventManager, which is looked up afresh on each
 * call, so a manager that appears later is picked up. The calls about an event go through
 * ManagerFor, which decides whether there is anyone to ask.
 */
#include "engine/audio/Audio.h"

#include "engine/audio/AudioEventManager.h"

namespace engine::Audio {
namespace {

Ref<AudioEventManager> ManagerFor(std::string_view event) {
    // An empty name and a missing manager both come out as null, so callers need a single test.
    return event.empty() ? nullptr : AudioEventManager::get_Instance();
}

void Post(std::string_view event, AudioEventAction action, Ref<GameObject> target) {
    if (const auto manager = ManagerFor(event)) manager->PostEvent(event, action, target);
}

}  // namespace

bool IsAvailable() { return static_cast<bool>(AudioEventManager::get_Instance()); }

void Play(std::string_view event, Ref<GameObject> target) { Post(event, AudioEventAction::Play, target); }
void Stop(std::string_view event, Ref<GameObject> target) { Post(event, AudioEventAction::Stop, target); }
void StopAll(std::string_view event, Ref<GameObject> target) { Post(event, AudioEventAction::StopAll, target); }

void SetSwitch(std::string_view event, std::string_view variant, Ref<GameObject> target) {
    // Goes to the manager directly because Post has no room for the variant.
    if (const auto manager = ManagerFor(event)) manager->PostEvent(event, AudioEventAction::SetSwitch, variant, target);
}

void SetParameter(std::string_view event, std::string_view parameter, float value, Ref<GameObject> target) {
    if (const auto manager = ManagerFor(event)) manager->SetParameter(event, parameter, value, target);
}

bool IsActive(std::string_view event, Ref<GameObject> object) {
    const auto manager = ManagerFor(event);
    // Without a manager or a name the answer is false.
    return manager && manager->IsEventActive(event, object);
}

}  // namespace engine::Audio
