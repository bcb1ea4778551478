// What a walker does in each state. An ordinary step moves the transform. The clips of all other steps carry the body
// themselves: the transform stays on the brush being left, and the step is over when the clip is.
#include "engine/animation/Animation.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/navigation/brushes/NavBrushComponent.h"
#include "game/navigation/walkers/Walker.h"
#include "game/navigation/walkers/WalkerClips.h"

namespace game {

using namespace engine;

namespace {

/// A step that breaks up to this far along is given up; after that it is completed.
constexpr float kAbandonWalkLimit = 0.6f;
// At exactly this point a stairs step is completed, whereas an ordinary step at exactly its own
// limit can still be given up.
constexpr float kAbandonStairsLimit = 0.5f;
/// A surface whose up has a smaller y than this is climbed without a pause between brushes.
constexpr float kSteepUp = 0.3f;
// Roughly 172 degrees, so only a walker within about 8 degrees of facing straight away gets the
// nudge.
constexpr float kOppositeCosine = -0.99f;
// Applied to the nudge for stepping onto a ladder downwards; the upward step passes an unscaled
// one.
constexpr float kSidewaysNudge = 0.1f;
constexpr float kClipFadeSeconds = 1;

}  // namespace

// One handler is chosen from the state at entry. A handler may change `State`, but the switch is
// not evaluated again in the same call, which is why `UpdateClipRequest` calls `UpdateStanding`
// itself when it falls back to standing.
void Walker::UpdateState() {
    switch (State) {
        case WalkerState::None: break;
        case WalkerState::Standing: UpdateStanding(); break;
        case WalkerState::StandingOnLadder: UpdateStandingKind2(); break;
        case WalkerState::Walking: UpdateWalking(); break;
        case WalkerState::OntoLadderUp: UpdateOntoKind2A(); break;
        case WalkerState::AlongLadderUp: UpdateAlongKind2A(); break;
        case WalkerState::OffLadderUp: UpdateOffKind2A(); break;
        case WalkerState::OntoLadderDown: UpdateOntoKind2B(); break;
        case WalkerState::AlongLadderDown: UpdateAlongKind2B(); break;
        case WalkerState::OffLadderDown: UpdateOffKind2B(); break;
        case WalkerState::OntoStairsUp: UpdateOntoKind1A(); break;
        case WalkerState::AlongStairsUp: UpdateAlongKind1A(); break;
        case WalkerState::OffStairsUp: UpdateOffKind1A(); break;
        case WalkerState::OntoStairsDown: UpdateOntoKind1B(); break;
        case WalkerState::AlongStairsDown: UpdateAlongKind1B(); break;
        case WalkerState::OffStairsDown: UpdateOffKind1B(); break;
        case WalkerState::TransferUp: UpdateTransferA(); break;
        case WalkerState::TransferDown: UpdateTransferB(); break;
        case WalkerState::StandingOnStairs: UpdateStandingKind1(); break;
        case WalkerState::Halted: UpdateHalted(); break;
        case WalkerState::PlayingClip: UpdateClipRequest(); break;
    }
    PreviousState = State;
}

// Clips.

AnimationState& Walker::ClipState(std::string_view clip) const {
    // The check turns a missing clip into an error that names both the walker and the clip,
    // instead of a null dereference in a handler.
    const auto state = Animation->GetState(clip);
    if (!state) throw ArgumentError(Format("{} has no clip {}", this, clip));
    return *state;
}

// Handlers call this on every update rather than only on entry, so a changed speed also affects a
// clip that is already running.
AnimationState& Walker::ClipAtSpeed(std::string_view clip, float speed) const {
    AnimationState& state = ClipState(clip);
    state.Speed = speed;
    return state;
}

// The view points into the `suffixedClip_` member, so it holds only until the next call, which
// overwrites the text. Copy it if two suffixed names are needed together.
std::string_view Walker::SuffixedClip(std::string_view prefix) {
    return suffixedClip_.assign(prefix).append(IdleSuffix);
}

// Sampling straight after `Play` applies the first pose now, so the body is not left in the old
// clip's pose.
void Walker::StartAndSample(const AnimationState& clip) {
    Animation->Play(clip.GetName(), PlayMode::StopAll);
    Animation->Sample();
}

// Rewinding matters when the clip that has just run is chained to itself. `StepProgress` goes back
// to 0 along with the clip time, so that both describe the new step.
void Walker::RestartStep(AnimationState& clip, PlayMode mode) {
    Animation->Play(clip.GetName(), mode);
    clip.Time = 0;
    StepProgress = 0;
}

// The ordinary step.

void Walker::UpdateWalking() {
    // The clip is scaled to keep the feet in time with the movement: 3 steps per second with a
    // clip made for 2 plays at speed 1.5.
    Animation->Play(ClipAtSpeed(SuffixedClip(WalkerClips::kWalk), StepsPerSecond / ClipStepsPerSecond).GetName());
    if (!NextBrush->GetGameObject().IsActiveInHierarchy()) {
        Log::Info(Format("{} stops: {} has been switched off", this, NextBrush), this);
        Stop();
        return;
    }

    // Kept in a local because `OnStepFinished` can move `CurrentBrush` on before the portal test
    // at the end.
    const Ref<NavBrushComponent> origin = CurrentBrush;
    if (AreBothPortals(*origin, *NextBrush)) {
        // Setting the progress to 1 skips the interpolation below, and any positive time step then
        // takes it past 1, so the portal step finishes in this same update.
        StepProgress = 1;
        GetTransform().SetPosition(NextBrush->GetTransform().Position());
        HideRenderers();
    }

    if (StepProgress < 1) {
        TurnWithStep();
        GetTransform().SetPosition(GetStepPosition(StepProgress));
        // With a break at 0.7 the walker carries on to the next brush, unless it is boarding a
        // guarded mechanism, which can be given up at any progress.
        const bool canTurnBack = StepProgress <= kAbandonWalkLimit || IsBoardingGuardedMechanism();
        if (canTurnBack && !get_IsStepConnected()) Stop();
    }

    StepProgress += Time::Delta() * StepsPerSecond;
    // The overshoot is carried over: 1.04 leaves 0.04 when `OnStepFinished` is called. At most one
    // step ends per update, and a progress of exactly 1 waits for the next one.
    if (StepProgress > 1) {
        StepProgress -= 1;
        OnStepFinished();
    }
    // No turn was interpolated for a portal step, so the facing is set outright here.
    if (AreBothPortals(*origin, *NextBrush)) FaceOutOfPortal(*NextBrush);
}

// Ladders. A step on one is never tested again once it has begun.

void Walker::UpdateOntoKind2A() {
    ClimbSide = ClimbDirection::Up;
    const AnimationState& clip = ClipAtSpeed(WalkerClips::kOntoLadderUp, AnimationSpeed);
    if (IsEnteringState()) StartAndSample(clip);

    PlaceOnCurrentBrush();
    const Vector3 wanted = -NextBrush->WorldUp();
    // The nudge is the wanted direction turned a quarter way round in the horizontal plane: {0, 0,
    // 1} gives {-1, 0, 0}.
    TurnTowards(wanted, {-wanted.z, 0, wanted.x});
    TurnWithStep();
    if (!Animation->IsPlaying()) OnStepFinished();
}

void Walker::UpdateAlongKind2A() {
    ClimbSide = ClimbDirection::Up;
    AnimationState& clip = ClipAtSpeed(WalkerClips::kAlongLadderUp, AnimationSpeed);
    if (IsEnteringState()) {
        RestartStep(clip, PlayMode::StopAll);
        Face(-NextBrush->WorldUp());
    }

    TurnWithStep();
    if (Animation->IsPlaying()) {
        // Progress stays at the 0 set by `RestartStep` for as long as the clip is short of its
        // end; at 0.7 of the clip it still reads 0.
        if (clip.NormalizedTime() >= 1) StepProgress = clip.NormalizedTime();
        // Runs after `TurnWithStep`, so the rotation that this update ends with is the one built
        // from `Facing` and `get_Up()`.
        Face(Facing);
        PlaceOnCurrentBrush();
    } else {
        FinishStepAlongLadder(clip);
    }
}

void Walker::UpdateOffKind2A() {
    const AnimationState& clip = ClipAtSpeed(WalkerClips::kOffLadderUp, AnimationSpeed);
    if (IsEnteringState()) {
        Animation->Play(clip.GetName());
        // When getting off, the ladder is the current brush; when getting on or moving along, it
        // is the next one. Going up faces against the ladder's up direction, and going down faces
        // along it.
        Face(-CurrentBrush->WorldUp());
    }

    TurnWithStep();
    if (Animation->IsPlaying()) {
        PlaceOnCurrentBrush();
    } else {
        OnStepFinished();
        // Cleared after `OnStepFinished`, so the following step starts from its beginning.
        StepProgress = 0;
    }
}

void Walker::UpdateOntoKind2B() {
    ClimbSide = ClimbDirection::Down;
    const AnimationState& clip = ClipAtSpeed(WalkerClips::kOntoLadderDown, AnimationSpeed);
    if (IsEnteringState()) Animation->Play(clip.GetName());

    const Vector3 wanted = NextBrush->WorldUp();
    // With up {0, 1, 0} and wanted {0, 0, 1} the cross product is {1, 0, 0}, which gives a nudge
    // of {0.1, 0, 0}.
    TurnTowards(wanted, Vector3::Cross(get_Up(), wanted).Normalized() * kSidewaysNudge);
    TurnWithStep();
    PlaceOnCurrentBrush();
    if (!Animation->IsPlaying()) {
        OnStepFinished();
        StepProgress = 0;
    }
}

void Walker::UpdateAlongKind2B() {
    ClimbSide = ClimbDirection::Down;
    AnimationState& clip = ClipAtSpeed(WalkerClips::kAlongLadderDown, AnimationSpeed);
    if (IsEnteringState()) {
        RestartStep(clip, PlayMode::StopSameLayer);
        // `RestartStep` does not sample, so the rewound pose is applied here.
        Animation->Sample();
        Face(NextBrush->WorldUp());
    }

    TurnWithStep();
    if (Animation->IsPlaying()) {
        if (clip.NormalizedTime() >= 1) StepProgress = clip.NormalizedTime();
        PlaceOnCurrentBrush();
    } else {
        FinishStepAlongLadder(clip);
    }
}

void Walker::UpdateOffKind2B() {
    const AnimationState& clip = ClipAtSpeed(WalkerClips::kOffLadderDown, AnimationSpeed);
    if (IsEnteringState()) {
        Animation->Play(clip.GetName());
        StepProgress = 0;
        Face(CurrentBrush->WorldUp());
    }

    TurnWithStep();
    if (Animation->IsPlaying()) {
        // `GetLadderFootPosition` dereferences both `EntryPoint` and `ExitPoint`, so both must be
        // set for as long as this state lasts.
        GetTransform().SetPosition(GetLadderFootPosition());
    } else {
        OnStepFinished();
    }
}

void Walker::FinishStepAlongLadder(AnimationState& clip) {
    OnStepFinished();
    // `OnStepFinished` has moved on, so these are the brushes of the following step. If both are
    // steep, say with an up y of 0, the clip restarts in this same update and the climb has no
    // gap; if either is a floor with an up y of 1, it does not.
    if (CurrentBrush->Up.y < kSteepUp && NextBrush->Up.y < kSteepUp) {
        RestartStep(clip, PlayMode::StopSameLayer);
        PlaceOnCurrentBrush();
    }
}

/// `nudge` picks the way round when the walker faces the opposite way.
void Walker::TurnTowards(Vector3 wanted, Vector3 nudge) {
    // Without the nudge an opposite facing would not turn: blending {0, 0, -1} a tenth of the way
    // to {0, 0, 1} gives {0, 0, -0.8}, which normalizes back to {0, 0, -1}. A small sideways part
    // breaks the tie.
    if (Vector3::Dot(Facing, wanted) < kOppositeCosine) wanted += nudge;
    // The share covered per update is `TurnRate` times the time step: a rate of 5 at 0.02 seconds
    // closes a tenth of the gap, so the turn slows as it nears its goal.
    Facing = (Facing + (wanted - Facing) * TurnRate * Time::Delta()).Normalized();
}

// Stairs.

void Walker::UpdateOntoKind1A() { StepOntoStairs(WalkerClips::kOntoStairsUp, ClimbDirection::Up); }
void Walker::UpdateOntoKind1B() { StepOntoStairs(WalkerClips::kOntoStairsDown, ClimbDirection::Down); }
void Walker::UpdateOffKind1A() { StepOffStairs(WalkerClips::kOffStairsUp); }
void Walker::UpdateOffKind1B() { StepOffStairs(WalkerClips::kOffStairsDown); }

/// A change of clip set takes effect with the next step: this one stays timed by the clip that it began with.
AnimationState& Walker::StairsClip(std::string_view prefix) {
    if (IsEnteringState() || !stairsClip_) stairsClip_ = ClipState(SuffixedClip(prefix));
    // Set on every call, so a speed change reaches the running clip even though the clip itself is
    // held.
    stairsClip_->Speed = Kind1AnimationSpeed;
    return *stairsClip_;
}

void Walker::StepOntoStairs(std::string_view clipPrefix, ClimbDirection side) {
    ClimbSide = side;
    const AnimationState& clip = StairsClip(clipPrefix);
    if (IsEnteringState()) StartAndSample(clip);

    GetTransform().SetPosition(GetKind1StepPosition());
    StepProgress = clip.NormalizedTime();
    TurnWithStep();
    if (!Animation->IsPlaying()) OnStepFinished();
    CheckKind1Abandon(clip);
}

void Walker::UpdateAlongKind1A() {
    ClimbSide = ClimbDirection::Up;
    AnimationState& clip = StairsClip(WalkerClips::kAlongStairsUp);
    if (IsEnteringState()) RestartStep(clip, PlayMode::StopAll);

    StepProgress = clip.NormalizedTime();
    TurnWithStep();
    // When another step of the same kind has begun, control falls through and places the body on
    // the new current brush. Otherwise the transform is left for the next state's handler.
    if (!Animation->IsPlaying() && !FinishStepAlongStairs(WalkerState::AlongStairsUp, WalkerClips::kAlongStairsUp))
        return;
    PlaceOnCurrentBrush();
}

void Walker::UpdateAlongKind1B() {
    ClimbSide = ClimbDirection::Down;
    AnimationState& clip = StairsClip(WalkerClips::kAlongStairsDown);
    if (IsEnteringState()) RestartStep(clip, PlayMode::StopAll);

    if (clip.NormalizedTime() >= 1) StepProgress = clip.NormalizedTime();
    if (!Animation->IsPlaying() && !FinishStepAlongStairs(WalkerState::AlongStairsDown, WalkerClips::kAlongStairsDown))
        return;
    GetTransform().SetPosition(GetKind1StepPosition());
    TurnWithStep();
}

/// True when the next step is one more of the same, which has then begun.
bool Walker::FinishStepAlongStairs(WalkerState along, std::string_view clipPrefix) {
    OnStepFinished();
    // Evaluated after `OnStepFinished`, so the two brushes are those of the step to come.
    if (ChooseStepState(CurrentBrush, NextBrush) != along) return false;
    // The state stays the same here, so the held clip is cleared to make `StairsClip` look it up
    // again with the current `IdleSuffix`.
    stairsClip_ = nullptr;
    RestartStep(StairsClip(clipPrefix), PlayMode::StopSameLayer);
    return true;
}

void Walker::StepOffStairs(std::string_view clipPrefix) {
    const AnimationState& clip = StairsClip(clipPrefix);
    if (IsEnteringState()) Animation->Play(clip.GetName());

    StepProgress = clip.NormalizedTime();
    TurnWithStep();
    if (Animation->IsPlaying()) {
        GetTransform().SetPosition(GetKind1StepPosition());
    } else {
        OnStepFinished();
        StepProgress = 0;
    }
    CheckKind1Abandon(clip);
}

void Walker::CheckKind1Abandon(const AnimationState& clip) {
    // The step goes on untouched if it is still connected, or if the current brush has any
    // partnered point.
    if (CurrentBrush->HasPartneredPoint() || get_IsStepConnected()) return;
    // A break seen at 0.3 of the clip puts the walker back on the current brush, and one seen at
    // 0.6 completes the step.
    if (clip.NormalizedTime() >= kAbandonStairsLimit) {
        OnStepFinished();
        StepProgress = 0;
    } else {
        StandOn(CurrentBrush, GetTransform().Forward());
        Stop();
    }
}

// Corners.

void Walker::UpdateTransferA() { StepAroundCorner(WalkerClips::kTransferUp); }
void Walker::UpdateTransferB() { StepAroundCorner(WalkerClips::kTransferDown); }

void Walker::StepAroundCorner(std::string_view clipName) {
    const AnimationState& clip = ClipAtSpeed(clipName, AnimationSpeed);
    if (IsEnteringState()) StartAndSample(clip);

    PlaceOnCurrentBrush();
    // Progress 0 gives the rotation towards the exit point, held for the whole clip rather than
    // blended towards the next brush.
    GetTransform().SetRotation(GetStepRotation(0));
    if (Animation->IsPlaying()) return;

    // Leaving the state lets a second corner of the same kind start its clip afresh.
    State = WalkerState::None;
    StepProgress = 1;
    OnStepFinished();
}

// Standing.

void Walker::UpdateStandingKind2() {
    const bool cameUp = ClimbSide == ClimbDirection::Up;
    const Transform& ladder = NextBrush->GetTransform();
    const Vector3 outward = ladder.TransformDirection(CurrentBrush->Up);

    Animation->Play(cameUp ? WalkerClips::kStandLadderUp : WalkerClips::kStandLadderDown);
    PlaceOnCurrentBrush();
    // A walker that climbed up faces the ladder, and one that climbed down faces away from it.
    Facing = (cameUp ? -outward : outward).Normalized();
    GetTransform().SetRotation(Quaternion::LookRotation(Facing, ladder.Up()));
}

void Walker::UpdateStandingKind1() {
    const bool cameUp = ClimbSide == ClimbDirection::Up;
    // The name is rebuilt on every update, so a new `IdleSuffix` shows at once while standing,
    // unlike during a stairs step.
    Animation->Play(SuffixedClip(cameUp ? WalkerClips::kStandStairsUp : WalkerClips::kStandStairsDown));
    PlaceOnCurrentBrush();
    TurnWithStep();
}

void Walker::UpdateHalted() {
    Animation->Play(WalkerClips::kStand);
    HoldOnCurrentBrush();
}

void Walker::UpdateClipRequest() {
    bool hasFailed = false;
    // Clearing the flag as it is read starts the clip once; later updates only watch for its end.
    if (std::exchange(ClipRequest.Active, false)) {
        hasFailed = ClipRequest.CrossFade ? !Animation->CrossFade(ClipRequest.Clip, kClipFadeSeconds)
                                          : !Animation->Play(ClipRequest.Clip);
        // Skipped after a failure, because `ClipState` would throw for the unknown clip.
        if (!hasFailed) ClipState(ClipRequest.Clip).Speed = AnimationSpeed;
    }

    // An unknown clip leaves the last one looping, which would never end this state.
    if (hasFailed || !Animation->IsPlaying()) {
        State = WalkerState::Standing;
        // Called directly so that the walker is already handled as standing in this update.
        UpdateStanding();
    } else if (!ClipRequest.FreePlacement) {
        // Repeated on every update, so the body follows a brush that moves; a free clip leaves the
        // transform alone.
        HoldOnCurrentBrush();
    }
}

void Walker::HoldOnCurrentBrush() {
    // A walker with no brush keeps its transform, so halting or playing a clip works before it is
    // placed.
    if (!CurrentBrush) return;
    PlaceAtLinkedDepth();
    GetTransform().SetRotation(GetStepRotation(0));
}

}  // namespace game
