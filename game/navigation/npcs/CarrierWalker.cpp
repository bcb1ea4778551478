/*
 * Moves a carrier from brush to brush toward the point that it is pulled to, and keeps whatever it
 * carries in step. Refresh picks the state from the current and next brush and updates it;
 * standing and finished steps both ask StepTowardTarget for the next brush. A walking carrier then
 * refreshes the carriers on its back, and Updated keeps those from refreshing again in their own
 * Update until LateUpdate clears it. The heading is held relative to the current brush, so it has
 * to be converted before that brush changes. The list of carriers and the tight radius are shared
 * through Herd.
 */
#include "game/navigation/npcs/CarrierWalker.h"

#include <algorithm>

#include "engine/Scripting.h"
#include "engine/animation/Animation.h"
#include "engine/audio/Audio.h"
#include "engine/graphics/renderers/ParticleSystem.h"
#include "engine/input/Camera.h"
#include "game/devtools/drawing/DebugDraw.h"
#include "game/flow/level/LevelController.h"
#include "game/flow/markers/SceneAnchor.h"
#include "game/flow/watchers/CarrierZone.h"
#include "game/mechanisms/MoveReport.h"
#include "game/mechanisms/sound/MechanismSound.h"
#include "game/navigation/NavManager.h"
#include "game/navigation/brushes/NavBrushComponent.h"
#include "game/navigation/walkers/PlayerCharacter.h"

namespace game {

using namespace engine;

namespace {

constexpr float kTightConnectRadius = 0.05f;
constexpr int kParticlesPerStep = 3;
constexpr float kIndicatorStep = 0.1f;  ///< per refresh
constexpr float kIdleSeconds = 5;
constexpr int kIdleDraws = 10;
constexpr int kRareIdleOdds = 500;  ///< per frame
constexpr int kRareIdleLayer = 1;

/// What all carriers share.
struct Herd {
    Ref<LevelController> tightIn;  ///< the level that asked for the tight radius; it ends with that scene
    // Entries can turn null when their scene goes, so readers test each one.
    std::vector<Ref<CarrierWalker>> AllCarriers;
};

// Asked anew at each decision, since brushes can move apart while a step is under way.
bool CanCross(Ref<NavBrushComponent> from, Ref<NavBrushComponent> to) {
    return LevelController::get_NavManager()->IsConnected(from, to, CarrierWalker::CarrierConnectRadius());
}

Quaternion IndicatorRotation(float heading) { return Quaternion::Euler(0, heading, 270); }

}  // namespace

void CarrierWalker::Describe(TypeBuilder<CarrierWalker>& type) {
    type.Base<Walker>();
    type.Field("Anchor", &CarrierWalker::Anchor);
    type.Field("StepParticles", &CarrierWalker::StepParticles);
    type.Field("Indicator", &CarrierWalker::Indicator);
    type.State("CurrentZone", &CarrierWalker::CurrentZone);
    type.Field("Highlight", &CarrierWalker::Highlight);
    type.State("IsHeld", &CarrierWalker::IsHeld);
    type.Field("StepSoundEvent", &CarrierWalker::StepSoundEvent);
    type.Field("CheckRiders", &CarrierWalker::CheckRiders);
    type.State("AllWalkers", &CarrierWalker::AllWalkers);
    type.State("TargetPoint", &CarrierWalker::TargetPoint);
    type.State("CarriedBrushes", &CarrierWalker::CarriedBrushes);
    type.State("Player", &CarrierWalker::Player);
    type.State("TurnBlend", &CarrierWalker::TurnBlend);
    type.State("TurnAtRest", &CarrierWalker::TurnAtRest);
    type.State("RelativeRotation", &CarrierWalker::RelativeRotation);
    type.State("Updated", &CarrierWalker::Updated);
    type.State("IdleStates", &CarrierWalker::IdleStates);
    type.Field("MixingBones", &CarrierWalker::MixingBones);
    type.State("IdleTimer", &CarrierWalker::IdleTimer);
    type.State("PendingNeutral", &CarrierWalker::PendingNeutral);
    type.State("BlockingWalker", &CarrierWalker::BlockingWalker);
    type.Property("CarrierConnectRadius", [](CarrierWalker&) { return CarrierConnectRadius(); });
    type.Property("HasRiderCarrier", &CarrierWalker::HasRiderCarrier);
    type.Property("IsPlayerAboard", &CarrierWalker::IsPlayerAboard);
    type.Method("UseTightConnectRadius", &CarrierWalker::UseTightConnectRadius);
    type.Method("ResetConnectRadius", &CarrierWalker::ResetConnectRadius);
    type.Method("Halt", &CarrierWalker::Halt);
    type.Method("ShowHighlight", &CarrierWalker::ShowHighlight);
    type.Method("HideHighlight", &CarrierWalker::HideHighlight);
    type.Method("ApplyStanding", &CarrierWalker::ApplyStanding);
}

// A tight radius counts only while the level that asked for it is the current one, so the next
// level gets the default even without a reset. The null test matters: with no request and no
// level, the two would compare equal.
float CarrierWalker::CarrierConnectRadius() {
    const Ref<LevelController>& tightIn = Slot<Herd>().tightIn;
    return tightIn && tightIn == LevelController::get_Instance() ? kTightConnectRadius : NavManager::ConnectRadius;
}
void CarrierWalker::UseTightConnectRadius() { Slot<Herd>().tightIn = LevelController::get_Instance(); }
void CarrierWalker::ResetConnectRadius() { Slot<Herd>().tightIn = nullptr; }

void CarrierWalker::ShowHighlight() { Highlight->SetEnabled(true); }
void CarrierWalker::HideHighlight() { Highlight->SetEnabled(false); }

void CarrierWalker::Start() {
    AllWalkers = Scene::FindObjectsOfType<Walker>();
    ConnectionMask = kCarrierMask;
    CarriedBrushes = GetComponentsInChildren<NavBrushComponent>();
    // Needs CarriedBrushes from the line above, or the search could not tell the carrier's own
    // brushes from the ground.
    StandOnBrushBelow();
    FindPlayer();
    Stop();

    if (const auto sound = GetComponent<MechanismSound>()) {
        sound->set_Mode(MechanismSoundMode::SpeedFastRise);
        sound->EventName = kMoveEvent;
    }
    // The list outlives the scene. Once the dead entries are gone, the first carrier to start
    // finds it empty and collects all of them; those that start later find it filled.
    auto& carriers = Slot<Herd>().AllCarriers;
    std::erase_if(carriers, [](const auto& carrier) { return !carrier; });  // those of an earlier scene
    if (carriers.empty()) carriers = Scene::FindObjectsOfType<CarrierWalker>();

    if (!Animation) return;
    for (const std::string_view clip : {kIdleClipA, kIdleClipB, kIdleClipC, kIdleClipD}) {
        if (const auto state = Animation->GetState(clip)) IdleStates.push_back(state);
    }
}

void CarrierWalker::StandOnBrushBelow() {
    const Vector3 levelPosition = LevelController::WorldToLevel(GetTransform().Position());
    const auto brush = LevelController::get_NavManager()->FindBrushAt(PickMode::Plain, levelPosition.WithZ(0));
    // A brush on its own back is refused, as the carrier would otherwise be standing on itself.
    if (!brush || Carries(brush)) {
        RelativeRotation = Quaternion::Identity();
        Log::Warning(Format("There is no brush under the carrier {}: it waits to be placed", this), this);
        return;
    }
    PlaceWithRotation(brush, GetTransform().Rotation());
}

void CarrierWalker::FindPlayer() {
    LevelController::get_Instance()->FindPlayerObject();
    Player = LevelController::get_PlayerObject()->GetComponent<PlayerCharacter>();
}

bool CarrierWalker::Carries(Ref<NavBrushComponent> brush) const {
    return brush && std::ranges::find(CarriedBrushes, brush) != CarriedBrushes.end();
}

// With CheckRiders set, it looks for another carrier whose current brush is one of those on this
// back.
bool CarrierWalker::HasRiderCarrier() const {
    return !CheckRiders || std::ranges::any_of(Slot<Herd>().AllCarriers, [this](const auto& other) {
        return other && other != this && Carries(other->CurrentBrush);
    });
}

bool CarrierWalker::IsPlayerAboard() {
    if (!Player) FindPlayer();
    return Carries(Player->CurrentBrush);
}

Ref<Walker> CarrierWalker::FindWalkerOn(Ref<NavBrushComponent> brush) const {
    for (const auto& walker : AllWalkers) {
        if (IsOtherLiveWalker(walker) && (walker->CurrentBrush == brush || walker->NextBrush == brush)) return walker;
    }
    return nullptr;
}

void CarrierWalker::PlaceOn(Ref<NavBrushComponent> brush, Quaternion rotation) {
    const Vector3 position = brush->GetTransform().Position();
    MoveReport::Begin(GetGameObject());
    GetTransform().SetPosition(position);
    PlaceWithRotation(brush, rotation);
    MoveReport::End();
}

// Stores the heading so that brush rotation times RelativeRotation gives the rotation asked for:
// on a brush at 90 degrees, a heading of 120 is kept as 30, and follows to 210 when the brush
// turns to 180. It calls the base StandOn, because the override would convert the new value once
// more from the old brush.
void CarrierWalker::PlaceWithRotation(Ref<NavBrushComponent> brush, Quaternion rotation) {
    RelativeRotation = Quaternion::Inverse(brush->GetTransform().Rotation()) * rotation;
    GetTransform().SetRotation(rotation);
    Walker::StandOn(brush, GetTransform().Forward());
}

bool CarrierWalker::StandOn(Ref<NavBrushComponent> brush, Vector3 facing) {
    KeepHeadingOn(*brush);
    return Walker::StandOn(brush, facing);
}

bool CarrierWalker::BeginStep(Ref<NavBrushComponent> from, Ref<NavBrushComponent> to) {
    KeepHeadingOn(*from);
    return Walker::BeginStep(from, to);
}

// Skipped for the brush that it is on already, where it would only add rounding errors, frame after frame.
void CarrierWalker::KeepHeadingOn(const NavBrushComponent& brush) {
    if (!CurrentBrush || CurrentBrush == &brush) return;
    // Goes through world space, so the carrier does not turn: 30 degrees on a brush at 90 is 120
    // in the world, which becomes 75 on a brush at 45.
    RelativeRotation = Quaternion::Inverse(brush.GetTransform().Rotation()) * CurrentBrush->GetTransform().Rotation() *
                       RelativeRotation;
}

void CarrierWalker::TurnWithBrush() {
    const Transform& brush = CurrentBrush->GetTransform();
    const Quaternion heading = brush.Rotation() * RelativeRotation;
    // Takes out whatever tilt the stored heading has against the brush, so that the carrier's up
    // matches the ground's while its heading changes as little as possible.
    GetTransform().SetRotation(Quaternion::FromToRotation(heading * Vector3::Up(), brush.Up()) * heading);
}

void CarrierWalker::Stop() {
    Walker::Stop();
    IsHeld = false;
    // The target becomes its own position, so that an old one does not pull it away when it is
    // next held.
    TargetPoint = LevelController::WorldToLevel(GetTransform().Position());
    if (CurrentBrush) PlaceWithRotation(CurrentBrush, GetTransform().Rotation());
}

void CarrierWalker::Update() {
    if (!CurrentBrush) return;
    if (!Updated) Refresh();
    // Comes after its own refresh, so that the riders read brushes that have already moved in this
    // frame.
    if (State == WalkerState::Walking) RefreshRiders(*this);
}

void CarrierWalker::Refresh() {
    Updated = true;
    State = ChooseStepState(CurrentBrush, NextBrush);
    UpdateState();
    if (Indicator) UpdateIndicator();
}

// Whatever order they update in, a stack of carriers moves as one.
void CarrierWalker::RefreshRiders(const CarrierWalker& carrier) {
    const RecursionGuard guard;
    for (const auto& rider : Slot<Herd>().AllCarriers) {
        // Skipping itself keeps the recursion from running on should its brush ever be one of its
        // own. Each rider is refreshed before those on its own back, from the bottom of the stack
        // up.
        if (!rider || rider == &carrier || !carrier.Carries(rider->CurrentBrush)) continue;
        rider->Refresh();
        RefreshRiders(*rider);
    }
}

// A greedy choice of one step. It starts from the current brush and takes a neighbour only if that
// is strictly closer to the target in x and y, so at equal distance it stays put instead of
// swapping back and forth. With the current brush 3 away and free neighbours at 2.5 and 2, it ends
// on the one at 2 in whichever order they come.
void CarrierWalker::StepTowardTarget() {
    if (!IsHeld) return;
    const auto distanceFrom = [this](const NavBrushComponent& brush) {
        return Vector2::Distance(brush.ProjectedPosition.XY(), TargetPoint.XY());
    };
    Ref<NavBrushComponent> chosen = CurrentBrush;
    BlockingWalker = nullptr;

    CurrentBrush->ForEachLink([&](const NavConnectionPoint& point, const NavConnection& link) {
        const Ref<NavBrushComponent> candidate = point.BrushAcross(link);
        if (!link.Allows(LinkFlags::Carry) || !CanCross(CurrentBrush, candidate)) return;
        if (candidate->Kind != BrushKind::Plain && candidate->Kind != BrushKind::CarrierTrack) return;
        if (distanceFrom(*candidate) >= distanceFrom(*chosen)) return;
        if (!LevelController::IsInView(*Camera::Main(), candidate->GetTransform().Position(), 1)) return;

        if (const Ref<Walker> occupant = FindWalkerOn(candidate)) {
            // An occupied brush is noted but not chosen, so another free neighbour that is closer
            // than the current brush can still win.
            BlockingWalker = occupant;
        } else {
            chosen = candidate;
        }
    });
    // When nothing was closer, this is a step from the brush to itself, which means standing
    // still.
    BeginStep(CurrentBrush, chosen);
    DebugDraw::DrawSphere(NextBrush->GetTransform().Position(), Color::Red(), 0.2f, DebugDraw::kOneFrame);
}

// Progress past 1 is carried into the next step: 1.04 becomes 0.04, so a chain of steps keeps an
// even pace. The new step is then moved along in the same frame.
void CarrierWalker::UpdateWalking() {
    if (StepProgress > 1) Arrive();
    if (StepProgress < 1) MoveAlongStep();
    TurnWithBrush();
    StepProgress += Time::Delta() * StepsPerSecond;
}

void CarrierWalker::Arrive() {
    StepProgress -= 1;
    OnStepFinished();
    if (StepParticles) StepParticles->Emit(kParticlesPerStep);
    Audio::Play(StepSoundEvent);
}

// The path has two straight halves that meet at the connection point, or midway if there is none.
// An eased value of 0.25 is halfway to the middle and 0.75 halfway from there to the end. The ends
// are read again in each frame, so the path follows brushes that move.
void CarrierWalker::MoveAlongStep() {
    Vector3 start = CurrentBrush->GetTransform().Position();
    Vector3 end = NextBrush->GetTransform().Position();
    const Ref<NavConnectionPoint> exit = CurrentBrush->GetPointTowards(NextBrush);
    Vector3 middle = exit ? exit->GetTransform().Position() : (start + end) / 2;
    start = AtLinkedDepth(start, CurrentBrush);
    // The middle belongs to both brushes, so it is corrected for the one and then for the other.
    middle = AtLinkedDepth(AtLinkedDepth(middle, CurrentBrush), NextBrush);
    end = AtLinkedDepth(end, NextBrush);

    const float eased = Anchor ? Anchor->Curve.Evaluate(StepProgress) : StepProgress;
    const bool firstHalf = eased < 0.5f;
    // Unclamped, so a curve that goes below 0 or above 1 carries the body past the ends.
    const Vector3 onPath = firstHalf ? Vector3::LerpUnclamped(start, middle, eased * 2)
                                     : Vector3::LerpUnclamped(middle, end, (eased - 0.5f) * 2);
    GetTransform().SetPosition(ViewCorrectedPosition(onPath, start, end, get_Up()));
    // A broken link stops the carrier only in the first half. After that the step runs to its end,
    // where OnStepFinished tests the link again.
    if (firstHalf && !CanCross(CurrentBrush, NextBrush)) Stop();
    if (const auto sound = GetComponent<MechanismSound>()) sound->OnMoved();
}

// Moves on to the next brush if the link still holds, else stands on the old one again, and then
// looks for another step.
void CarrierWalker::OnStepFinished() {
    const Ref<NavBrushComponent> previous = CurrentBrush;
    if (CurrentBrush != NextBrush) {
        const bool arrived = CanCross(CurrentBrush, NextBrush);
        StandOn(arrived ? NextBrush : CurrentBrush, GetTransform().Forward());
        if (!arrived) State = StandStateFor(CurrentBrush);
    }
    StepTowardTarget();
    // Reports only when it has changed brush and has no further step. On a way from A over B to C,
    // nothing is reported at B, where the next brush is already C.
    if (CurrentBrush != previous && CurrentBrush == NextBrush) {
        MoveReport::Begin(GetGameObject());
        MoveReport::End();
    }
}

void CarrierWalker::UpdateStanding() {
    StepProgress = 0;
    if (Animation) UpdateIdle();
    if (!CurrentBrush) return;
    StepTowardTarget();
    // Set in each frame, so that a standing carrier goes along with a brush that moves.
    GetTransform().SetPosition(AtLinkedDepth(CurrentBrush->GetTransform().Position(), CurrentBrush));
    TurnWithBrush();
}

// The blend changes by 0.1 a refresh, so a full turn takes about ten. If a zone sets both flags,
// 90 wins. TurnAtRest lets the rest pose be written once on the way back, after which the rotation
// is left alone.
void CarrierWalker::UpdateIndicator() {
    const bool to90 = CurrentZone && CurrentZone->TurnsIndicatorTo90;
    const bool turned = to90 || (CurrentZone && CurrentZone->TurnsIndicatorTo270);
    TurnBlend = Mathf::Clamp01(TurnBlend + (turned ? kIndicatorStep : -kIndicatorStep));
    if (TurnBlend <= 0 && TurnAtRest) return;
    TurnAtRest = TurnBlend <= 0;
    Indicator->SetRotation(Quaternion::Slerp(IndicatorRotation(180), IndicatorRotation(to90 ? 90 : 270), TurnBlend));
}

// Every few seconds it may fidget, and after a fidget it goes back to its neutral pose.
void CarrierWalker::UpdateIdle() {
    PlayRareIdle();
    if (IsPlayerAboard()) {
        Animation->Play(kIdleClipA);
        return;
    }
    // The timer stands still while the player is aboard, but runs on while the clips are
    // suspended, so an overdue clip starts as soon as they no longer are.
    IdleTimer += Time::Delta();
    const bool suspended =
        !Animation->IsPlaying() && std::ranges::any_of(IdleStates, [](const auto& state) { return state->Enabled; });
    if (IdleTimer <= kIdleSeconds || suspended) return;

    IdleTimer = 0;
    const std::string_view clip = PendingNeutral ? kNeutralClip : DrawIdleClip();
    PendingNeutral = false;
    // The timer has already restarted, so a draw that gives no clip costs another five seconds of
    // waiting.
    if (!Animation->GetState(clip)) return;
    Animation->Play(clip);
    PendingNeutral = clip != kNeutralClip;
}

/// Empty when the zone forbids the clip that was drawn.
std::string_view CarrierWalker::DrawIdleClip() const {
    const bool allowB = !CurrentZone || CurrentZone->AllowsIdleClipB;
    const bool allowCD = !CurrentZone || CurrentZone->AllowsIdleClipsCD;
    // 0 and 4 both give the first clip, which makes it twice as likely as each of the others; from
    // 5 up it is the neutral pose.
    switch (Random::Range(0, kIdleDraws)) {
        case 0:
        case 4: return kIdleClipA;
        case 1: return allowB ? kIdleClipB : "";
        case 2: return allowCD ? kIdleClipC : "";
        case 3: return allowCD ? kIdleClipD : "";
        default: return kNeutralClip;
    }
}

// Rolled once a frame, so at 60 frames a second it comes up about every eight seconds, and it
// plays only if no other clip does.
void CarrierWalker::PlayRareIdle() {
    if (Random::Range(0, kRareIdleOdds) != 1) return;
    const Ref<AnimationState> rare = Animation->GetState(kRareClip);
    if (!rare) return;
    rare->Layer = kRareIdleLayer;
    for (const auto& bone : MixingBones) rare->AddMixingTransform(bone);
    if (!Animation->IsPlaying()) Animation->Play(kRareClip);
}

}  // namespace game
