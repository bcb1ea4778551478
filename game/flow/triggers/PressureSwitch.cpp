/*
 * Watches a set of walkers each frame and turns their arrival and departure into a press and a
 * release, each with its own sequence. IsOn and Released carry the state between frames: IsOn
 * blocks a second press, Released a second release. Scripts can enter the same path through Fire
 * or set the state directly, and the next Update carries on from whatever they left.
 */
#include "game/flow/triggers/PressureSwitch.h"

#include "engine/Scripting.h"
#include "engine/animation/Animation.h"
#include "engine/graphics/Gizmos.h"
#include "engine/physics/Collider.h"
#include "game/flow/effects/MaterialToggle.h"
#include "game/flow/level/LevelController.h"
#include "game/flow/sequences/ClipPlayback.h"
#include "game/frontend/analytics/TriggerHook.h"
#include "game/mechanisms/handles/CarrierDragHandle.h"
#include "game/mechanisms/touch/TapToWalk.h"
#include "game/navigation/brushes/NavBrushComponent.h"
#include "game/navigation/walkers/Walker.h"

namespace game {

using namespace engine;

namespace {

constexpr float kTapBlockSeconds = 0.5f;
constexpr float kClosingGizmoRadius = 0.5f;

}  // namespace

void PressureSwitch::Describe(TypeBuilder<PressureSwitch>& type) {
    type.Base<TriggerBase>();
    type.Field("Brush", &PressureSwitch::Brush);
    type.Field("Walkers", &PressureSwitch::Walkers);
    type.Field("OnSequence", &PressureSwitch::OnSequence);
    type.Field("OffSequence", &PressureSwitch::OffSequence);
    type.Field("SwitchAnimation", &PressureSwitch::SwitchAnimation);
    type.Field("PressClip", &PressureSwitch::PressClip);
    type.Field("ReleaseClip", &PressureSwitch::ReleaseClip);
    type.Field("Momentary", &PressureSwitch::Momentary);
    type.Field("StopsWalkers", &PressureSwitch::StopsWalkers);
    type.Field("ClosesBrushOnRelease", &PressureSwitch::ClosesBrushOnRelease);
    type.Field("IsOn", &PressureSwitch::IsOn);
    type.Field("Released", &PressureSwitch::Released);
    type.Method("Fire", &PressureSwitch::Fire);
    type.Method("Reset", &PressureSwitch::Reset);
    type.Method("TurnOff", &PressureSwitch::TurnOff);
    type.Method("SetPressedState", &PressureSwitch::SetPressedState);
    type.Method("ShowPressed", &PressureSwitch::ShowPressed);
    type.Method("DisableChildBehaviour", &PressureSwitch::DisableChildBehaviour);
    type.Method("EnableChildBehaviour", &PressureSwitch::EnableChildBehaviour);
}

void PressureSwitch::Start() {
    if (!Brush && !GetComponent<Collider>()) Log::Error("A pressure switch needs a brush or a collider", this);
}

void PressureSwitch::Update() {
    // The player is stored in the list, so the lookup happens once unless the list is emptied
    // again.
    if (Walkers.empty()) Walkers = {LevelController::get_PlayerObject()->GetTransform()};

    bool anyOn = false;
    for (const Ref<Transform>& walker : Walkers) {
        if (!IsWalkerOn(walker)) continue;
        // Pressing sets IsOn, so a second walker on the plate in the same frame does not press it
        // again.
        if (!IsOn) Press();
        anyOn = true;
    }
    if (anyOn || !IsOn) return;
    // A latched switch keeps IsOn, so this test is what stops OffSequence from starting on each
    // later frame. A momentary one drops IsOn next, and that lets the following step press it
    // again.
    if (!Released) Release();
    if (Momentary) IsOn = false;
}

// The brush decides only for a walker that has a Walker component. Others fall back to the
// collider, and without a collider they never count as on.
bool PressureSwitch::IsWalkerOn(Ref<Transform> walker) const {
    const Ref<Walker> character = walker->GetComponent<Walker>();
    if (Brush && character) return character->get_CurrentBrush() == Brush;
    const Ref<Collider> collider = GetComponent<Collider>();
    return collider && collider->WorldBounds().Contains(walker->Position());
}

void PressureSwitch::Press() {
    if (StopsWalkers && Brush) StopWalkers();
    OnTriggered();
}

// Stops all listed walkers, not just the one that pressed. Tapping stays blocked for a moment
// longer, so a tap right after the press does not set the walker off again.
void PressureSwitch::StopWalkers() {
    for (const Ref<Transform>& walker : Walkers) {
        if (const Ref<TapToWalk> taps = walker->GetComponent<TapToWalk>()) {
            taps->Stop();
            taps->BlockFor(kTapBlockSeconds);
        } else if (const Ref<CarrierDragHandle> handle = walker->GetComponent<CarrierDragHandle>()) {
            handle->CancelDrag();
        }
    }
}

void PressureSwitch::OnTriggered() {
    // Has to come before IsOn is set, since it asks for the state before the press. A latched
    // plate that is already down does not replay its clip.
    if (SwitchAnimation && PressClip && (!IsOn || Momentary)) {
        PlayAtSpeed(*SwitchAnimation, PressClip->GetName(), 1);
    }
    IsOn = true;
    Released = false;
    // The hook runs after the state has changed and before the sequence starts, so an override
    // sees the switch as on.
    OnPressed();
    TriggerHook::Notify(*this);
    SequenceForPress().StartOn(*this);
}

void PressureSwitch::Release() {
    // Only a momentary plate comes back up; a latched one stays down although it has been left.
    if (Momentary) PlayReleaseClip();
    if (ClosesBrushOnRelease && Brush) {
        Brush->Open = false;
        Log::Info(Format("{} closes {}", this, Brush), this);
        Brush->Blocked = true;
    }
    Released = true;
    OffSequence.StartOn(*this);
}

void PressureSwitch::PlayReleaseClip() {
    if (!SwitchAnimation || !ReleaseClip) return;
    // Rewinds first, so the clip starts from its beginning even if it was interrupted halfway.
    SwitchAnimation->GetState(ReleaseClip->GetName())->Time = 0;
    SwitchAnimation->Play(ReleaseClip->GetName());
}

// With nobody on the plate, the next Update sees it as left and runs the release; a momentary
// switch is then off again.
void PressureSwitch::Fire() {
    if (Momentary || !IsOn) OnTriggered();
}

// Starts no sequence and leaves Released alone. If a walker is still on the plate, the next Update
// presses it again.
void PressureSwitch::Reset() {
    PlayReleaseClip();
    IsOn = false;
}

void PressureSwitch::TurnOff() { IsOn = false; }

void PressureSwitch::SetPressedState() {
    Momentary = false;
    IsOn = true;
    // Marking it as left keeps Update from starting OffSequence for a press that never ran.
    Released = true;
}

// Needs SwitchAnimation, PressClip and a MaterialToggle at or below this object, as none of them
// is tested. Jumping to the clip's end skips the visible movement.
void PressureSwitch::ShowPressed() {
    SwitchAnimation->Play(PressClip->GetName());
    JumpToClipEnd(*SwitchAnimation, PressClip->GetName());
    GetComponentInChildren<MaterialToggle>()->UseSecond();
}

void PressureSwitch::DisableChildBehaviour() { GetComponentInChildren<MaterialToggle>()->SetEnabled(false); }

void PressureSwitch::EnableChildBehaviour() { GetComponentInChildren<MaterialToggle>()->SetEnabled(true); }

void PressureSwitch::OnDrawGizmos() {
    const Vector3 position = GetTransform().Position();
    Gizmos::DrawIcon(position, GizmoIcon);
    if (Brush) {
        Gizmos::SetColor(Color::Blue());
        Gizmos::DrawLine(position, Brush->GetTransform().Position());
    }
    if (ClosesBrushOnRelease) {
        Gizmos::SetColor(Color::Red());
        Gizmos::DrawWireSphere(position, kClosingGizmoRadius);
    }
}

}  // namespace game
