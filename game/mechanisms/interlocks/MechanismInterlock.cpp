/*
 * Each frame it works out whether both tracks are home and compares that with the mechanism's own
 * Interactable flag. Only a difference leads to a call, so interaction is switched once per
 * change.
 */
#include "game/mechanisms/interlocks/MechanismInterlock.h"

#include "engine/Scripting.h"
#include "game/mechanisms/handles/TrackHandle.h"
#include "game/mechanisms/rotation/DraggableMechanism.h"

namespace game {

using namespace engine;

void MechanismInterlock::Describe(TypeBuilder<MechanismInterlock>& type) {
    type.Base<Behaviour>();
    type.Field("TrackA", &MechanismInterlock::TrackA);
    type.Field("TrackB", &MechanismInterlock::TrackB);
    type.Field("Handle", &MechanismInterlock::Handle);
}

void MechanismInterlock::Update() {
    // Both tests count: a track that passes its minimum while still in motion isn't home.
    const auto isHome = [](const TrackHandle& track) { return track.get_IsIdle() && track.get_IsAtMin(); };
    const bool usable = isHome(*TrackA) && isHome(*TrackB);
    DraggableMechanism& mechanism = *Handle->get_Mechanism();
    if (usable == mechanism.Interactable) return;

    if (usable) {
        mechanism.EnableInteraction();
    } else {
        mechanism.DisableInteraction();
    }
}

}  // namespace game
