/*
 * Works out what a sound takes over from the components above it. ParentComponent finds the next
 * one up, first in the object hierarchy and then through a group inside the AudioManager, and the
 * effective values are built on it. Volume and pitch are worked out anew on each call, so a change
 * to a group counts at once.
 */
#include "engine/audio/AudioComponent.h"

#include "engine/Scripting.h"
#include "engine/audio/AudioManager.h"

namespace engine {

void AudioComponent::Describe(TypeBuilder<AudioComponent>& type) {
    type.Base<Behaviour>();
    type.Field("Layers", &AudioComponent::Layers);
    type.Field("Parameters", &AudioComponent::Parameters);
    type.Field("Volume", &AudioComponent::Volume);
    type.Field("Pitch", &AudioComponent::Pitch);
    type.Field("Mute", &AudioComponent::Mute);
    type.Field("Loop", &AudioComponent::Loop);
    type.Field("Beat", &AudioComponent::Beat);
    type.Field("FadeInTime", &AudioComponent::FadeInTime);
    type.Field("FadeOutTime", &AudioComponent::FadeOutTime);
    type.Field("MaxInstances", &AudioComponent::MaxInstances);
    type.Field("DefaultVariant", &AudioComponent::DefaultVariant);
    type.Field("Group", &AudioComponent::Group);
}

Ref<AudioComponent> AudioComponent::ParentComponent() const {
    if (const Ref<Transform> parent = GetTransform().Parent()) {
        // Inactive objects are searched too, so a group passes on its settings even while it is
        // switched off.
        if (const auto above = parent->GetComponentInParent<AudioComponent>(Search::IncludeInactive)) return above;
    }
    const Ref<AudioManager> manager = AudioManager::get_Instance();
    // Inside the manager's hierarchy the way up ends at the top. Looking for a group there could
    // make the default group its own parent, and the recursion would not end.
    if (!manager || GetTransform().IsChildOf(manager->GetTransform())) return nullptr;
    // Kept once found, so a later change of Group has no effect while that component exists. A
    // search that found nothing is repeated on the next call.
    if (!group_) group_ = FindGroup(*manager);
    return group_;
}

Ref<AudioComponent> AudioComponent::FindGroup(const AudioManager& manager) const {
    if (const Ref<AudioComponent> named = manager.GetComponentByName(Group)) return named;
    // Only a group inside the manager will do: that is where the way up ends.
    const Ref<AudioComponent> fallback = manager.DefaultGroup;
    return fallback && fallback->GetTransform().IsChildOf(manager.GetTransform()) ? fallback : nullptr;
}

float AudioComponent::EffectiveVolume() const {
    if (Mute) return 0;
    const Ref<AudioComponent> parent = ParentComponent();
    // 0.5 below a group of 0.8 gives 0.4.
    return Volume * (parent ? parent->EffectiveVolume() : 1);
}

float AudioComponent::EffectivePitch() const {
    const Ref<AudioComponent> parent = ParentComponent();
    // Semitones add up: -2 below a group of 3 gives 1.
    return Pitch + (parent ? parent->EffectivePitch() : 0);
}

const std::vector<AudioLayer>& AudioComponent::EffectiveLayers() const {
    if (!Layers.empty()) return Layers;
    const Ref<AudioComponent> parent = ParentComponent();
    // Looks one step up only, at the parent's own Layers. The reference is to a component's own
    // list, so it must not be kept beyond the life of that component.
    return parent ? parent->Layers : Layers;
}

}  // namespace engine
