#include "game/mechanisms/reactors/RotatorMaxWatcher.h"

#include "engine/Scripting.h"
#include "engine/graphics/renderers/ParticleSystem.h"
#include "game/mechanisms/rotation/Rotator.h"
#include "game/navigation/brushes/NavBrushComponent.h"
#include "game/navigation/npcs/NpcWalker.h"

namespace game {

using namespace engine;

namespace {

constexpr float kReleaseDelay = 0.5f;

}  // namespace

void RotatorMaxWatcher::Describe(TypeBuilder<RotatorMaxWatcher>& type) {
    type.Base<Behaviour>();
    type.Field("Walker", &RotatorMaxWatcher::Walker);
    type.Field("NextBrush", &RotatorMaxWatcher::NextBrush);
    type.Field("HoldBrush", &RotatorMaxWatcher::HoldBrush);
    type.Field("Rotator", &RotatorMaxWatcher::Rotator);
    type.Field("Particles", &RotatorMaxWatcher::Particles);
    type.Field("IgnoreRotator", &RotatorMaxWatcher::IgnoreRotator);
    type.Property("IsReady", &RotatorMaxWatcher::IsReady);
    type.Method("IgnoreRotatorOn", &RotatorMaxWatcher::IgnoreRotatorOn);
    type.Method("IgnoreRotatorOff", &RotatorMaxWatcher::IgnoreRotatorOff);
    type.Method("HoldWalker", &RotatorMaxWatcher::HoldWalker);
    type.Method("ReleaseWalker", &RotatorMaxWatcher::ReleaseWalker);
}

bool RotatorMaxWatcher::IsReady() const {
    const bool wayIsOpen = IgnoreRotator || (Rotator && Rotator->get_IsAtMax());
    return wayIsOpen && Walker->get_CurrentBrush() == HoldBrush;
}

void RotatorMaxWatcher::HoldWalker() {
    Walker->HoldBrushes.clear();
    Walker->Held = true;
}

Routine RotatorMaxWatcher::ReleaseWalker() {
    Log::Info("Asked to release the walker", this);
    if (!Walker->Held || !IsReady()) co_return;

    Log::Info("Releasing the walker", this);
    if (Particles) Particles->Play();
    co_yield WaitForSeconds(kReleaseDelay);
    Walker->StepTo(NextBrush);
    Walker->Held = false;
    StartCoroutine(KeepFreeWhileLeaving());
}

void RotatorMaxWatcher::Start() { Walker->HoldBrushes = {HoldBrush}; }

// A walker holds itself again in every frame that it counts as being on a hold brush, which is until it reaches the
// next one. The brush has to stay listed, since others read the list; `HoldWalker` empties it, and so ends this.
Routine RotatorMaxWatcher::KeepFreeWhileLeaving() {
    while (Walker->get_CurrentBrush() == HoldBrush && !Walker->HoldBrushes.empty()) {
        Walker->Held = false;
        co_yield NextFrame;
    }
}

}  // namespace game
