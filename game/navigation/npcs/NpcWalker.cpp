/*
 * Moves a walker that roams from brush to brush without a destination. Once navigation is ready it
 * stands or takes a first step; after that, the end of a step or a spell of idling picks the next
 * brush from the direction of arrival. Update runs the step, halt or idle pose, and LateUpdate
 * turns the head afterwards. CurrentBrush, NextBrush, StepProgress and the entry and exit points
 * describe the step under way, so code that replaces a step must read them first. Held stops the
 * search for a way on, while ShouldHalt interrupts a step.
 */
#include "game/navigation/npcs/NpcWalker.h"

#include <algorithm>

#include "engine/Scripting.h"
#include "engine/animation/Animation.h"
#include "engine/graphics/renderers/Renderer.h"
#include "game/devtools/drawing/DebugDraw.h"
#include "game/flow/level/LevelController.h"
#include "game/navigation/NavGeometry.h"
#include "game/navigation/NavManager.h"
#include "game/navigation/brushes/NavBrushComponent.h"
#include "game/navigation/walkers/PlayerCharacter.h"
#include "game/navigation/walkers/WalkerClips.h"
#include "game/presentation/sound/AnimationSoundGroup.h"

namespace game {

using namespace engine;

namespace {

// Allows about 26 degrees to either side: a point 20 degrees off scores 0.94 and passes, one 30
// degrees off scores 0.87 and fails.
constexpr float kOnCourse = 0.9f;  ///< the least cosine between a wanted direction and the way to a point

bool Lists(const std::vector<Ref<NavBrushComponent>>& brushes, Ref<NavBrushComponent> brush) {
    return std::ranges::find(brushes, brush) != brushes.end();
}

}  // namespace

void NpcWalker::Describe(TypeBuilder<NpcWalker>& type) {
    type.Base<Walker>();
    type.State("BlinkFrame", &NpcWalker::BlinkFrame);
    type.State("BlinkTimer", &NpcWalker::BlinkTimer);
    type.Field("EyeMode", &NpcWalker::EyeMode);
    type.State("PreviousEyeMode", &NpcWalker::PreviousEyeMode);
    type.Field("EyeRenderer", &NpcWalker::EyeRenderer);
    type.Field("RouteMode", &NpcWalker::RouteMode);
    type.State("LastChooseFrame", &NpcWalker::LastChooseFrame);
    type.State("RandomValue", &NpcWalker::RandomValue);
    type.State("InView", &NpcWalker::InView);
    type.Field("Held", &NpcWalker::Held);
    type.Field("AltIdle", &NpcWalker::AltIdle);
    type.Field("AvoidBrushes", &NpcWalker::AvoidBrushes);
    type.Field("HoldBrushes", &NpcWalker::HoldBrushes);
    type.Field("StartBrush", &NpcWalker::StartBrush);
    type.Field("FirstStepBrush", &NpcWalker::FirstStepBrush);
    type.State("PlayOneShot", &NpcWalker::PlayOneShot);
    type.Field("DeactivateWhenStanding", &NpcWalker::DeactivateWhenStanding);
    type.State("Player", &NpcWalker::Player);
    type.State("SoundGroup", &NpcWalker::SoundGroup);
    type.Field("HeadSmoothing", &NpcWalker::HeadSmoothing);
    type.Field("MaxLookAngle", &NpcWalker::MaxLookAngle);
    type.Field("MaxHeadTilt", &NpcWalker::MaxHeadTilt);
    type.Field("LookDepthBlend", &NpcWalker::LookDepthBlend);
    type.Field("Head", &NpcWalker::Head);
    type.State("LastHeadRotation", &NpcWalker::LastHeadRotation);
    type.Field("GestureMixRoot", &NpcWalker::GestureMixRoot);
    type.State("GestureTrigger", &NpcWalker::GestureTrigger);
    type.Field("AlwaysGesture", &NpcWalker::AlwaysGesture);
    type.State("PauseStart", &NpcWalker::PauseStart);
    type.Field("PauseDuration", &NpcWalker::PauseDuration);
    type.Property("RouteFlag", &NpcWalker::get_RouteFlag);
    type.Method("Hold", &NpcWalker::Hold);
    type.Method("Release", &NpcWalker::Release);
    type.Method("StopAndClearAltIdle", &NpcWalker::StopAndClearAltIdle);
    type.Method("Pause", &NpcWalker::Pause);
    type.Method("StepBetween", &NpcWalker::StepBetween);
    type.Method("TriggerGesture", &NpcWalker::TriggerGesture);
    type.Method("EnableAlwaysGesture", &NpcWalker::EnableAlwaysGesture);
    type.Method("DisableAlwaysGesture", &NpcWalker::DisableAlwaysGesture);
    type.Method("PlayOneShotAndDeactivate", &NpcWalker::PlayOneShotAndDeactivate);
    type.Method("SetRouteModeTilted", &NpcWalker::SetRouteModeTilted);
    type.Method("SetRouteModePlain", &NpcWalker::SetRouteModePlain);
    type.Method("EnableHeadLook", &NpcWalker::EnableHeadLook);
    type.Method("DisableHeadLook", &NpcWalker::DisableHeadLook);
    type.Method("CloseEyes", &NpcWalker::CloseEyes);
    type.Method("Blink", &NpcWalker::Blink);
}

void NpcWalker::Awake() {
    InView = true;
    if (GetTransform().Parent()) GetTransform().SetParent(nullptr);
}

void NpcWalker::Start() {
    AllowsTransferSteps = true;
    RandomValue = Random::Value();
    AddUsableBit();
    SoundGroup = GetComponentInChildren<AnimationSoundGroup>();
    Player = LevelController::get_PlayerObject()->GetComponent<PlayerCharacter>();
    // Keeps a target that was set earlier, for instance by NpcWalkerCache::LookHere.
    if (!LookTarget) LookTarget = Player->LookAtPoint;
}

// A StartBrush or FirstStepBrush that is already set wins over the brush underfoot and the chosen
// way. Empty ones are filled in from the resulting step, because StepBetween dereferences both to
// start over.
void NpcWalker::OnNavigationReady() {
    const Vector3 forward = GetTransform().Forward();
    const Vector3 levelPosition = LevelController::WorldToLevel(PositionOf(*this));
    const Ref<NavBrushComponent> start =
        StartBrush ? StartBrush : LevelController::get_NavManager()->FindBrushAt(PickMode::Plain, levelPosition);
    if (!start) {
        Log::Warning(Format("There is no brush under the walker {}", this), this);
        return;
    }

    const Ref<NavBrushComponent> first = FirstStepBrush ? FirstStepBrush : ChooseNextBrush(start, forward);
    if (!first || (Held && AltIdle)) {
        StandOn(start, forward);
    } else {
        BeginStep(start, first);
    }
    Facing = forward;
    if (!StartBrush) StartBrush = CurrentBrush;
    if (!FirstStepBrush) FirstStepBrush = NextBrush;
    // ChooseNextBrush already rejects avoided brushes, so that check matters for a FirstStepBrush
    // set beforehand.
    if (!NextBrush || IsAvoided(NextBrush) || NextBrush == CurrentBrush) StandOn(CurrentBrush, forward);
}

void NpcWalker::Hold() {
    Stop();
    Held = true;
}

// Restarts the wait between choices: a standing walker released at frame 100 first looks for a way
// on at frame 106.
void NpcWalker::Release() {
    Held = false;
    LastChooseFrame = Time::FrameCount();
}

void NpcWalker::StopAndClearAltIdle() {
    Stop();
    AltIdle = false;
}

// ShouldHalt measures from this time, so with a PauseDuration of 1 a pause at 12.0 ends at 13.0.
// Another call in between starts the wait again.
void NpcWalker::Pause() { PauseStart = Time::Now(); }

void NpcWalker::PlaceAt(Ref<NavBrushComponent> brush) {
    GetTransform().SetPosition(PositionOf(*brush));
    StandOn(brush, GetTransform().Forward());
}

void NpcWalker::StepBetween() {
    BeginStep(StartBrush, FirstStepBrush);
    const Vector3 start = PositionOf(*StartBrush);
    GetTransform().SetPosition(ViewCorrectedPosition(start, start, PositionOf(*FirstStepBrush), get_Up()));
}

// Ends the step on the brush being left, not the one ahead. In mid-step the walker faces its exit
// point, otherwise the direction it arrived along. Without a CurrentBrush only the choice timer
// restarts.
void NpcWalker::Stop() {
    LastChooseFrame = Time::FrameCount();
    if (!CurrentBrush) return;
    const bool stepping = CurrentBrush != NextBrush && ExitPoint;
    // The direction is worked out before StandOn runs, while the points still belong to the
    // interrupted step.
    StandOn(CurrentBrush, stepping ? PositionOf(*ExitPoint) - PositionOf(*CurrentBrush) : ArrivalDirection());
    StepProgress = 0;
    State = StandStateFor(CurrentBrush);
    GetTransform().SetRotation(GetStepRotation(0));
}

LinkFlags NpcWalker::get_RouteFlag() const {
    return RouteMode == RouteMode::Plain ? LinkFlags::Level : LinkFlags::Patrol;
}

bool NpcWalker::IsAvoided(Ref<NavBrushComponent> brush) const { return Lists(AvoidBrushes, brush); }

// Tries straight on, then the sides, then back. A side is taken only when the other is closed, so
// with nothing ahead and both sides open the walker turns back. Only that last try may return to
// CurrentBrush.
Ref<NavBrushComponent> NpcWalker::ChooseNextBrush(Ref<NavBrushComponent> brush, Vector3 direction) const {
    const Vector3 up = brush->GetTransform().Up();
    // Drops the part along the brush's up, so that the turns stay in its plane: with up (0, 1, 0),
    // the direction (1, 1, 0) becomes (1, 0, 0).
    const Vector3 ahead = direction - up * Vector3::Dot(direction, up);
    const auto turned = [&](float degrees) { return (Quaternion::AngleAxis(degrees, up) * ahead).Normalized(); };

    if (const auto straightOn = FindExit(*brush, ahead.Normalized(), false)) return straightOn;
    const auto left = FindExit(*brush, turned(-90), false);
    const auto right = FindExit(*brush, turned(90), false);
    if (left && !right) return left;
    if (right && !left) return right;
    return FindExit(*brush, turned(180), true);
}

// Of several links that qualify, the last one wins.
Ref<NavBrushComponent> NpcWalker::FindExit(NavBrushComponent& brush, Vector3 direction, bool mayGoBack) const {
    Ref<NavBrushComponent> found;
    brush.ForEachLink([&](const NavConnectionPoint& point, const NavConnection& link) {
        const Ref<NavBrushComponent> beyond = point.BrushAcross(link);
        if (!link.Allows(get_RouteFlag()) || !beyond || (!mayGoBack && beyond == CurrentBrush)) return;
        // Compares the side of the brush on which the connection point lies, not the position of
        // the brush beyond it.
        if (Vector3::Dot((PositionOf(point) - PositionOf(brush)).Normalized(), direction) <= kOnCourse) return;
        // The two sides of a door need not meet on screen: their link is enough, as it is for the player.
        const bool throughDoor = point.Partner && point.PointAcross(link) == point.Partner;
        if (!IsAvoided(beyond) && (throughDoor ? !beyond->Blocked : AreConnected(brush, beyond))) found = beyond;
    });
    return found;
}

Vector3 NpcWalker::ArrivalDirection() const {
    return EntryPoint ? PositionOf(*NextBrush) - PositionOf(*EntryPoint) : GetTransform().Forward();
}

// Looks onward from NextBrush, where the walker will be when its step is over. The frame is
// stamped even if nothing is found, which spaces out the retries in Idle.
Ref<NavBrushComponent> NpcWalker::ChooseOnward() {
    LastChooseFrame = Time::FrameCount();
    return ChooseNextBrush(NextBrush, ArrivalDirection());
}

void NpcWalker::StepOnOrStand(Ref<NavBrushComponent> next) {
    if (next) {
        BeginStep(NextBrush, next);
    } else {
        StandAtPoint(NextBrush, EntryPoint);
    }
}

void NpcWalker::OnStepFinished() {
    // Has to come before StepOnOrStand, which replaces the two brushes tested here.
    if (AreBothPortals(*CurrentBrush, *NextBrush)) ShowRenderers();  // the crossing hid them

    const Ref<NavBrushComponent> next = NextBrush != CurrentBrush ? ChooseOnward() : NextBrush;
    StepOnOrStand(next);
    // The members now describe the new step: one between two portals begins at progress 1,
    // anything else at 0.
    StepProgress = next && AreBothPortals(*CurrentBrush, *NextBrush) ? 1 : 0;
}

void NpcWalker::Update() {
    UpdateEyes();
    if (!CurrentBrush || !NextBrush) return;
    // Out of view the progress stands still, but the pose is still computed from the brushes, so
    // the walker keeps its place on them if they move.
    if (!InView) {
        GetTransform().SetPosition(GetStepPosition(StepProgress));
        GetTransform().SetRotation(GetStepRotation(ExitPoint ? StepProgress : 0));
        return;
    }

    Move();
    UpdateMeshStrip();
    UpdateGestures();
    if (DeactivateWhenStanding && State == WalkerState::Standing) {
        // Cleared first, so that the walker is not switched off again once it is reactivated and
        // stands.
        DeactivateWhenStanding = false;
        GetGameObject().SetActive(false);
    }
}

void NpcWalker::LateUpdate() {
    if (CurrentBrush && NextBrush && InView) UpdateHeadLook();
}

// A requested clip outranks walking and idling. Its branch returns early, so neither the idle
// search nor the HoldBrushes check runs while it plays.
void NpcWalker::Move() {
    if (ClipRequest.Active) State = WalkerState::PlayingClip;
    if (State == WalkerState::PlayingClip) {
        UpdateState();
        Animation->Sample();
        return;
    }

    if (State == WalkerState::Halted || (!Held && CurrentBrush != NextBrush)) {
        State = ChooseStepState(CurrentBrush, NextBrush);
        UpdateState();
        Animation->Sample();
    } else {
        Idle();
    }
    // Comes after the state update, which may have finished a step and changed CurrentBrush.
    if (Lists(HoldBrushes, CurrentBrush)) Held = true;
}

void NpcWalker::Idle() {
    PlayIdleClip();
    GetTransform().SetPosition(IdlePosition());
    GetTransform().SetRotation(GetStepRotation(0));
    // Counts frames since the last choice, Stop or Release, so a walker with no way on does not
    // search its links in every frame.
    if (!Held && Time::FrameCount() - LastChooseFrame >= FramesBetweenChoices) StepOnOrStand(ChooseOnward());
}

// A walker held from outside may be in the middle of a step.
Vector3 NpcWalker::IdlePosition() const {
    Vector3 current = PositionOf(*CurrentBrush);
    const Vector3 next = PositionOf(*NextBrush);
    const Vector3 position = Vector3::LerpUnclamped(current, next, StepProgress);
    const Vector3 view = ViewDirection();
    // An up vector at 90 degrees or less to the view belongs to a face seen edge on or from
    // behind. The plain point between the brushes is used then, with no depth correction.
    if (Vector3::Dot(CurrentBrush->WorldUp(), view) >= 0 || Vector3::Dot(NextBrush->WorldUp(), view) >= 0) {
        return position;
    }
    for (const auto& linked : {NextBrush->LinkedObject, CurrentBrush->LinkedObject}) {
        if (linked) current = MatchViewDepth(current, linked->GetTransform().Position());
    }
    return ViewCorrectedPosition(position, current, next, get_Up());
}

// Counts both ends of the player's step, so a brush is taken from the moment the player sets out
// for it.
bool NpcWalker::IsPlayerAt(Ref<NavBrushComponent> brush) const {
    return Player->CurrentBrush == brush || Player->NextBrush == brush;
}

// A held walker does not halt, and a pause counts even when there is no step to take. Otherwise it
// halts if the player is at its CurrentBrush, or at its NextBrush while the two are connected.
bool NpcWalker::ShouldHalt() {
    if (Held) return false;
    // Without the test for 0, a walker that was never paused would halt while the clock is still
    // below PauseDuration.
    if (PauseStart != 0 && Time::Now() - PauseStart < PauseDuration) return true;
    if (NextBrush == CurrentBrush) return false;
    if (!IsPlayerAt(CurrentBrush) && !(IsPlayerAt(NextBrush) && AreConnected(NextBrush, CurrentBrush))) return false;
    // When the player is heading for the brush that the walker leaves by a transfer step, the
    // walker goes on.
    if (Player->NextBrush == CurrentBrush && get_IsTransferStep()) return false;

    DebugDraw::DrawLine(PositionOf(*this) + get_Up(), PositionOf(*Player), Color::Red(), DebugDraw::kOneFrame);
    return true;
}

// PreviousState limits OnHaltBegin to the start of a halt. StepProgress is not advanced here, so
// the step can resume where it was interrupted.
void NpcWalker::UpdateHalted() {
    if (PreviousState != WalkerState::Halted) OnHaltBegin();
    if (!Animation->IsPlaying(kGestureClip)) Animation->Play(kWaitClip);
    GetTransform().SetPosition(AtLinkedDepth(GetStepPosition(StepProgress), CurrentBrush));
    GetTransform().SetRotation(GetFacingRotation(Player->get_StandingBrush(), get_StandingBrush()));
}

void NpcWalker::UpdateStanding() {
    Animation->Play(WalkerClips::kStand);
    const Vector3 position = PositionOf(*CurrentBrush);
    if (NextBrush != CurrentBrush) StandAtPoint(NextBrush, EntryPoint);
    GetTransform().SetPosition(AtLinkedDepth(position, CurrentBrush));
    GetTransform().SetRotation(GetStepRotation(0));
}

}  // namespace game
