/*
 * Records what the audio manager reports through its observer, and hands events and parameters out
 * separately, forgetting them once taken.
 */
#include "tests/support/SoundLog.h"

#include "engine/Scripting.h"
#include "engine/audio/AudioEventManager.h"
#include "engine/scene/content/Resources.h"

namespace test {

using namespace engine;

SoundLog::SoundLog() {
    if (!AudioEventManager::get_Instance()) Scene::Instantiate(Resources::Load<GameObject>("prefabs/Audio"));
    // The observer shares ownership of the record instead of holding `this`, so it can still be
    // called after the log is gone.
    AudioEventManager::get_Instance()->Observer = [heard = heard_](const AudioEvent& event) {
        if (event.action == AudioEventAction::SetParameter) {
            heard->parameters[{std::string(event.name), std::string(event.argument)}] = event.value;
        } else if (event.action == AudioEventAction::Play) {
            heard->events.emplace_back(event.name);
        } else {
            heard->events.push_back(Format("{} {}", event.action, event.name));
        }
    };
}

std::vector<std::string> SoundLog::Take() { return std::exchange(heard_->events, {}); }

std::optional<float> SoundLog::TakeParameter(const std::string& event, const std::string& parameter) {
    // Extracting removes the entry, so asking again gives nullopt until the parameter is set anew.
    const auto entry = heard_->parameters.extract({event, parameter});
    return entry ? std::optional(entry.mapped()) : std::nullopt;
}

}  // namespace test
