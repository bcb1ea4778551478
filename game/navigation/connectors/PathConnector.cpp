/*
 * Drives one end of a two-ended passage: its door's look and sound, its walkway brush and the
 * sequences that run as the player passes through. `Awake` pairs the ends and `Start` picks the
 * opening state. From then on each `Update` first matches the door to whether the passage can be
 * walked, then advances `Phase` from the player's current brush and exit point. Code that shuts or
 * opens a passage therefore only switches the walkway brushes, and the door follows. A small
 * binder at the end pairs two connectors given from outside.
 */
#include "game/navigation/connectors/PathConnector.h"

#include "engine/Scripting.h"
#include "engine/animation/Animation.h"
#include "engine/audio/Audio.h"
#include "engine/graphics/Gizmos.h"
#include "game/PhaseOrder.h"
#include "game/flow/level/LevelController.h"
#include "game/frontend/analytics/TriggerHook.h"
#include "game/mechanisms/MoveReport.h"
#include "game/mechanisms/touch/TapToWalk.h"
#include "game/navigation/brushes/NavBrushComponent.h"
#include "game/navigation/walkers/PlayerCharacter.h"

namespace game {

using namespace engine;

namespace {

constexpr const char* kAnchorName = "WalkwayAnchor";
constexpr float kAnchorInset = 0.75f;  ///< of the way from the walk point to the walkway's centre
constexpr float kAnchorLift = 0.03f;

}  // namespace

void PathConnector::Describe(TypeBuilder<PathConnector>& type) {
    type.Base<Behaviour>();
    type.Field("EnterSequence", &PathConnector::EnterSequence);
    type.Field("ExitSequence", &PathConnector::ExitSequence);
    type.Field("Partner", &PathConnector::Partner);
    type.Field("WalkPoint", &PathConnector::WalkPoint);
    type.Field("PortalPoint", &PathConnector::PortalPoint);
    type.Field("Anim", &PathConnector::Anim);
    type.Field("StartsClosed", &PathConnector::StartsClosed);
    type.Field("HoldAfterEnter", &PathConnector::HoldAfterEnter);
    type.Field("HoldAfterExit", &PathConnector::HoldAfterExit);
    type.Field("ExitEnabled", &PathConnector::ExitEnabled);
    type.Field("AltSounds", &PathConnector::AltSounds);
    type.Field("Muted", &PathConnector::Muted);
    type.Field("BlockTime", &PathConnector::BlockTime);
    type.State("IsOpen", &PathConnector::IsOpen);
    type.State("IsClosed", &PathConnector::IsClosed);
    type.State("Player", &PathConnector::Player);
    type.State("TapControl", &PathConnector::TapControl);
    type.State("Arriving", &PathConnector::Arriving);
    type.Field("StartMuted", &PathConnector::StartMuted);
    type.Field("StartMuteTime", &PathConnector::StartMuteTime);
    type.State("Phase", &PathConnector::Phase);
    type.Property("IsWalkwayUsable", &PathConnector::IsWalkwayUsable);
    type.Property("IsPassageUsable", &PathConnector::IsPassageUsable);
    type.Method("ActivateBrushes", &PathConnector::ActivateBrushes);
    type.Method("DeactivateBrushes", &PathConnector::DeactivateBrushes);
    type.Method("OnPlayerEntered", &PathConnector::OnPlayerEntered);
    type.Method("EnableExit", &PathConnector::EnableExit);
    type.Method("DisableExit", &PathConnector::DisableExit);
    type.Method("SetHoldAfterExit", &PathConnector::SetHoldAfterExit);
    type.Method("Mute", &PathConnector::Mute);
    type.Method("Unmute", &PathConnector::Unmute);
}

// Follows two references unchecked, so `WalkPoint` and its `Brush` must be set before anything
// here asks for the walkway.
NavBrushComponent& PathConnector::Walkway() const { return *WalkPoint->Brush; }

// With A paired to B and C to D, `A.SetPartner(C)` first clears B and D, then joins A and C in
// both directions. Null just unpairs.
void PathConnector::SetPartner(Ref<PathConnector> connector) {
    if (connector != Partner) {
        if (Partner) Partner->Unpair();
        if (connector && connector->Partner) connector->Partner->Unpair();
        Partner = connector;
    }
    // Also reached when the partner is unchanged, which is how `Awake` turns a `Partner` set on
    // one side only into a mutual pair.
    if (Partner) Partner->Partner = this;
    NavConnectionPoint::Link(PortalPoint, Partner ? Partner->PortalPoint : nullptr, true);
}

// Clears this side alone; `SetPartner` overwrites or relinks the other side itself.
void PathConnector::Unpair() {
    Partner = nullptr;
    PortalPoint->Partner = nullptr;
}

// An active walkway is not enough: its `WalkPoint` must also have at least one connection at the
// moment.
bool PathConnector::IsWalkwayUsable() const {
    return Walkway().GetGameObject().IsActiveSelf() && !WalkPoint->Connections.empty();
}

bool PathConnector::IsPassageUsable() const { return IsWalkwayUsable() && Partner && Partner->IsWalkwayUsable(); }

void PathConnector::ActivateBrushes() {
    // Looked up first: without a partner this fails, and must not leave the move report open.
    const auto walkways = {&Walkway(), &Partner->Walkway()};
    MoveReport::Begin(GetGameObject());
    for (NavBrushComponent* walkway : walkways) {
        walkway->GetGameObject().SetActive(true);
        walkway->ApplyDefaultPointType();
    }
    MoveReport::End();
}

// Works without a partner too, unlike `ActivateBrushes`. The door is not touched here;
// `ShowPassageState` closes it once it finds the passage unusable.
void PathConnector::DeactivateBrushes() {
    Log::Info("Switching off the walkways of a passage", this);
    MoveReport::Begin(GetGameObject());
    Walkway().GetGameObject().SetActive(false);
    if (Partner) Partner->Walkway().GetGameObject().SetActive(false);
    MoveReport::End();
}

void PathConnector::Open(bool instant) {
    // Both flags begin as false, meaning that no state has been shown yet; after the first `Open`
    // or `Close` exactly one of them is true.
    IsOpen = true;
    IsClosed = false;
    if (Anim) PlayClip(kOpenClip, instant);
    PostSound(AltSounds ? kAltOpenEvent : kOpenEvent, instant);
}

void PathConnector::Close(bool instant) {
    IsOpen = false;
    IsClosed = true;
    if (!Anim) return;
    PlayClip(kCloseClip, instant);
    PostSound(AltSounds ? kAltCloseEvent : kCloseEvent, instant);
}

// A door without one of its clips still opens and closes, only without showing it.
void PathConnector::PlayClip(std::string_view clip, bool instant) {
    const auto state = Anim->GetState(clip);
    if (!state) {
        // One flag serves both clips, so a door that lacks both warns once, not on every change.
        if (!warnedOfMissingClip_) Log::Warning(Format("The door's animation has no {} clip", clip), this);
        warnedOfMissingClip_ = true;
        return;
    }
    // An instant change starts the clip at its end, so the door appears in its final pose without
    // visible movement.
    state->Time = instant ? state->Length() : 0;
    Anim->Play(clip);
}

void PathConnector::PostSound(std::string_view event, bool instant) const {
    if (!StartMuted && !Muted && !instant && !SequenceAction::get_Skip()) Audio::Play(event);
}

void PathConnector::OnPlayerEntered() {
    // Without a preceding arrival from the partner this does nothing, so walking off the walkway
    // by `WalkPoint` does not by itself start the exit sequence. Clearing `Arriving` below makes a
    // repeated call harmless.
    if (!Arriving) return;
    Phase = PassagePhase::CameOut;
    Arriving = false;
}

void PathConnector::Awake() {
    if (Partner) SetPartner(Partner);
}

void PathConnector::Start() {
    if (!Anim) Anim = GetComponentInChildren<Animation>();
    if (WalkPoint->Brush) PlaceWalkwayAnchor();
    // Either end's flag closes both, because each end looks at its partner's flag as well as its
    // own.
    if (StartsClosed || (Partner && Partner->StartsClosed)) {
        DeactivateBrushes();
        Close(true);
    } else {
        Open(true);
    }
}

// The tap marker goes to the anchor, and so stays in the mouth of the passage.
void PathConnector::PlaceWalkwayAnchor() {
    const Transform& walkway = Walkway().GetTransform();
    Transform& anchor = Scene::Create(kAnchorName)->GetTransform();
    // With the walk point at (0, 0, 0), the walkway's centre at (4, 0, 0) and its up along y, the
    // anchor lands at (3, 0.03, 0). The lift follows the walkway's own up, so it also suits tilted
    // or upside-down walkways.
    anchor.SetPosition(Vector3::Lerp(WalkPoint->GetTransform().Position(), walkway.Position(), kAnchorInset) +
                       walkway.Up() * kAnchorLift);
    anchor.SetRotation(walkway.Rotation());
    anchor.SetParent(GetTransform());
    Walkway().Anchor = anchor;
}

void PathConnector::Update() {
    if (StartMuted) {
        StartMuteTime -= Time::Delta();
        if (StartMuteTime <= 0) StartMuted = false;
    }
    // Looked up here, not in `Start`, and tried again on each update until it succeeds. It has to
    // precede `FollowPlayer`, which uses `Player` unchecked.
    if (!TapControl) {
        Player = LevelController::get_PlayerObject()->GetComponent<PlayerCharacter>();
        TapControl = Player->GetComponent<TapToWalk>();
    }
    // Runs before `FollowPlayer`, so when that shuts the passage, this end's door starts to close
    // on the next update.
    ShowPassageState();
    FollowPlayer();
}

void PathConnector::ShowPassageState() {
    const bool usable = IsPassageUsable();
    Walkway().Open = usable;
    // Comparing with the flags plays the clip and sound only on a change, not on every frame.
    if (usable && !IsOpen) Open(false);
    if (!usable && !IsClosed) Close(false);
}

void PathConnector::FollowPlayer() {
    const bool heading = Player->GetUpcomingBrush() != Player->CurrentBrush;
    const bool onWalkway = Player->CurrentBrush == WalkPoint->Brush;
    // Latched: `NextBrush` and `EntryPoint` move on as the player advances, but the arrival must
    // be remembered until the player leaves by `WalkPoint`.
    if (!Arriving) Arriving = Player->NextBrush == PortalPoint->Brush && Player->EntryPoint == PortalPoint;

    // Only `Idle` lets a crossing begin, so a sequence starts once per walk and not on every frame
    // spent on the walkway.
    if (heading && onWalkway && Phase == PassagePhase::Idle) {
        if (Player->ExitPoint == PortalPoint) {
            Phase = PassagePhase::Entered;
        } else if (ExitEnabled && Player->ExitPoint == WalkPoint) {
            OnPlayerEntered();
        }
    }
    // Acts on a phase set just above in the same update. With `HoldAfterEnter`, going in takes
    // `Phase` from `Idle` through `Entered` to `Holding` at once; leaving the walkway then shuts
    // the passage and gives `Done`.
    if (Phase == PassagePhase::CameOut) {
        RunExitSequence();
    } else if (Phase == PassagePhase::Entered) {
        RunEnterSequence();
    }
    if (Phase == PassagePhase::Holding && !onWalkway) {
        DeactivateBrushes();
        Phase = PassagePhase::Done;
    }
    // Comes last and overrides whatever was set above. A player who stops on the walkway also ends
    // `Holding`, and the passage then stays open.
    if (!heading) Phase = PassagePhase::Idle;
}

// The walk is cancelled and taps are blocked before the sequence starts, so that neither competes
// with it. `ExitSequence` has no such block.
void PathConnector::RunEnterSequence() {
    if (TapControl) {
        TapControl->CancelWalk();
        TapControl->BlockFor(BlockTime);
    }
    EnterSequence.StartOn(*this);
    Phase = HoldAfterEnter ? PassagePhase::Holding : PassagePhase::Done;
}

void PathConnector::RunExitSequence() {
    TriggerHook::Notify(*this);
    ExitSequence.StartOn(*this);
    Phase = HoldAfterExit ? PassagePhase::Holding : PassagePhase::Done;
}

void PathConnector::OnDrawGizmos() {
    constexpr float kBeaconHeight = 10000;
    const Vector3 position = GetTransform().Position();
    Gizmos::SetColor(Partner ? Color::Yellow() : Color::Red());
    Gizmos::DrawLine(position, Partner ? Partner->GetTransform().Position() : position + Vector3::Up() * kBeaconHeight);
}

void PathConnectorBinder::Describe(TypeBuilder<PathConnectorBinder>& type) {
    type.Base<Behaviour>();
    type.Order(Callback::Awake, PhaseOrder::kAwakeDoorPairing);
    type.Order(Callback::Start, PhaseOrder::kStartDoors);
    type.Field("First", &PathConnectorBinder::First);
    type.Field("Second", &PathConnectorBinder::Second);
    type.Field("ActivateOnStart", &PathConnectorBinder::ActivateOnStart);
}

// One call serves both, as `SetPartner` also sets the reference on `Second`. It must precede
// `Start`, because `ActivateBrushes` needs a partner on each end.
void PathConnectorBinder::Awake() { First->SetPartner(Second); }

void PathConnectorBinder::Start() {
    if (!ActivateOnStart) return;
    First->ActivateBrushes();
    Second->ActivateBrushes();
}

}  // namespace game
