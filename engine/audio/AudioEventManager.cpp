/*
 * Routes named audio events to the components that listen for them. The public calls pack their
 * arguments into an AudioEvent; Post fills in the target, informs the observer, looks up the name
 * and has Deliver turn the action into calls on AudioPlayback. Listeners come in through
 * AddEventListener, which AudioEventListener calls when it is enabled. Components are held by Ref
 * and may be destroyed while listed, so the loops test each one before use.
 */
#include "engine/audio/AudioEventManager.h"

#include <algorithm>

#include "engine/Scripting.h"
#include "engine/audio/AudioComponent.h"
#include "engine/audio/AudioPlayback.h"

namespace engine {
namespace {

// The type that names the slot of the live manager: Awake fills it and get_Instance reads it.
struct LiveEventManager {
    Ref<AudioEventManager> instance;
};

// The item may differ in type from the list's elements, as when a string_view is looked up among
// strings.
template <class List, class Item>
bool Contains(const List& list, const Item& item) {
    return std::find(list.begin(), list.end(), item) != list.end();
}

// Needs an event with a target, since several actions dereference it; Post sees to that.
void Deliver(const AudioEvent& event, AudioComponent& listener) {
    AudioPlayback& playback = AudioPlayback::Get();
    switch (event.action) {
        case AudioEventAction::Play: playback.Play(listener, *event.target); break;
        case AudioEventAction::Stop: playback.Stop(listener, event.target); break;
        // A null target stands for every object, so the event's own target is left out.
        case AudioEventAction::StopAll: playback.Stop(listener, nullptr); break;
        // The variant is kept for the pair of listener and target, so the same sound can be
        // switched differently on two objects.
        case AudioEventAction::SetSwitch: playback.ControlsOf(listener, *event.target).Variant = event.argument; break;
        case AudioEventAction::SetParameter:
            playback.ControlsOf(listener, *event.target).SetParameter(event.argument, event.value);
            break;
    }
}

}  // namespace

void AudioEventManager::Describe(TypeBuilder<AudioEventManager>& type) {
    type.Base<Behaviour>();
    type.State("EventNames", &AudioEventManager::EventNames);
}

Ref<AudioEventManager> AudioEventManager::get_Instance() { return Slot<LiveEventManager>().instance; }

void AudioEventManager::Awake() {
    // The first manager to wake keeps the slot; a later one does not replace it while it exists.
    if (!get_Instance()) Slot<LiveEventManager>().instance = this;
}

bool AudioEventManager::PostEvent(std::string_view name, AudioEventAction action, Ref<GameObject> target) {
    return Post({name, action, target});
}

bool AudioEventManager::PostEvent(std::string_view name, AudioEventAction action, std::string_view parameter,
                                  Ref<GameObject> target) {
    return Post({name, action, target, parameter});
}

bool AudioEventManager::SetParameter(std::string_view name, std::string_view parameter, float value,
                                     Ref<GameObject> target) {
    return Post({name, AudioEventAction::SetParameter, target, parameter, value});
}

bool AudioEventManager::Post(AudioEvent event) {
    // Done before anything else, so that both the observer and Deliver see the object the event
    // really goes to.
    if (!event.target) event.target = GetGameObject();
    // Comes before the lookup, so the observer also hears of events that no sound answers.
    if (Observer) Observer(event);

    const auto found = listeners_.find(event.name);
    if (found == listeners_.end()) {
        // Once only: parameters are set in every frame.
        if (!warnedOf_.contains(event.name)) {
            warnedOf_.emplace(event.name);
            Log::Warning(Format("No sound answers the audio event \"{}\"", event.name), event.target);
        }
        return false;
    }
    for (const Ref<AudioComponent>& listener : found->second) {
        if (listener) Deliver(event, *listener);
    }
    // True says that the name is known, even if its listeners have all been destroyed; HasListener
    // looks for a live one.
    return true;
}

bool AudioEventManager::IsEventActive(std::string_view name, Ref<GameObject> object) const {
    const auto found = listeners_.find(name);
    if (found == listeners_.end()) return false;
    // One listener that is playing is enough.
    return std::any_of(found->second.begin(), found->second.end(), [&](const Ref<AudioComponent>& listener) {
        return listener && AudioPlayback::Get().IsPlaying(*listener, object);
    });
}

bool AudioEventManager::AddEventListener(Ref<AudioComponent> listener, std::string_view name) {
    if (!listener || name.empty()) {
        Log::Warning(Format("An audio listener needs a component and a name, not {} and \"{}\"", listener, name), this);
        return false;
    }
    // The index creates an empty list for a new name, so the arguments have to be checked first.
    std::vector<Ref<AudioComponent>>& listeners = listeners_[std::string(name)];
    if (Contains(listeners, listener)) {
        Log::Warning(Format("{} already answers the audio event \"{}\"", listener, name), listener);
        return false;
    }
    // Clearing out destroyed listeners at each addition keeps the list from growing as objects
    // come and go under the same name.
    std::erase_if(listeners, [](const Ref<AudioComponent>& earlier) { return !earlier; });
    listeners.push_back(listener);
    // Names are listed once, in the order in which they first got a listener, and stay when the
    // listeners have gone.
    if (!Contains(EventNames, name)) EventNames.emplace_back(name);
    return true;
}

// A name keeps its entry after its listeners are destroyed, so finding the entry is not enough.
bool AudioEventManager::HasListener(std::string_view name) const {
    const auto found = listeners_.find(name);
    return found != listeners_.end() &&
           std::any_of(found->second.begin(), found->second.end(),
                       [](const Ref<AudioComponent>& listener) { return static_cast<bool>(listener); });
}

void AudioEventListener::Describe(TypeBuilder<AudioEventListener>& type) {
    type.Base<Behaviour>();
    type.Field("EventName", &AudioEventListener::EventName);
}

void AudioEventListener::Awake() {
    // OnEnable registers under this name, so it has to be settled here; a listener without one
    // answers to the name of its object.
    if (EventName.empty()) EventName = GetName();
}

void AudioEventListener::OnEnable() {
    const Ref<AudioEventManager> manager = AudioEventManager::get_Instance();
    const Ref<AudioComponent> component = GetComponent<AudioComponent>();
    // `registered_` keeps a second enabling from adding the component again. An attempt that
    // failed, for example because there was no manager yet, is made again the next time the object
    // is enabled.
    if (!registered_ && manager && component) registered_ = manager->AddEventListener(component, EventName);
}

}  // namespace engine
