#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Behaviour.h"

namespace engine {

class AudioComponent;

enum class AudioEventAction { Play = 0, Stop = 1, SetSwitch = 6, SetParameter = 7, StopAll = 23 };

/// One posting. Its texts are good only during the call that posts it.
struct AudioEvent {
    std::string_view name;
    AudioEventAction action = AudioEventAction::Play;
    Ref<GameObject> target{};
    std::string_view argument{};  ///< the variant of `SetSwitch`, the parameter of `SetParameter`
    float value = 0;
};

/// Hands named events to the components that listen for them. The game mostly reaches it through "Audio.h".
class AudioEventManager final : public Behaviour {
public:
    static void Describe(TypeBuilder<AudioEventManager>& type);
    /// Null when there is none.
    static Ref<AudioEventManager> get_Instance();

    std::vector<std::string> EventNames;
    /// Sees every posting, known or not.
    std::function<void(const AudioEvent&)> Observer;

    /// No target means the manager's own object. An unknown name answers false, with a warning the first time.
    bool PostEvent(std::string_view name, AudioEventAction action = AudioEventAction::Play,
                   Ref<GameObject> target = {});
    bool PostEvent(std::string_view name, AudioEventAction action, std::string_view parameter, Ref<GameObject> target);
    bool SetParameter(std::string_view name, std::string_view parameter, float value, Ref<GameObject> target = {});
    /// With no object, anywhere. An instance that has been stopped no longer counts, though it may still be fading.
    bool IsEventActive(std::string_view name, Ref<GameObject> object = {}) const;

    /// Refuses, with a warning, a missing listener or name and a listener that already has that name.
    bool AddEventListener(Ref<AudioComponent> listener, std::string_view name);
    bool HasListener(std::string_view name) const;

    void Awake() override;

private:
    bool Post(AudioEvent event);

    std::map<std::string, std::vector<Ref<AudioComponent>>, std::less<>> listeners_;
    std::set<std::string, std::less<>> warnedOf_;
};

/// Makes the `AudioComponent` on its object answer an event.
class AudioEventListener final : public Behaviour {
public:
    static void Describe(TypeBuilder<AudioEventListener>& type);

    std::string EventName;  ///< default: its object's name

    void Awake() override;
    void OnEnable() override;

private:
    bool registered_ = false;
};

}  // namespace engine
