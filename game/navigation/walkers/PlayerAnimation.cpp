// The player's frame: its state, clips, head and sound.
#include "engine/Scripting.h"
#include "engine/animation/Animation.h"
#include "engine/audio/Audio.h"
#include "engine/input/Camera.h"
#include "game/mechanisms/touch/TouchInputManager.h"
#include "game/navigation/NavGeometry.h"
#include "game/navigation/brushes/NavBrushComponent.h"
#include "game/navigation/connectors/PathConnector.h"
#include "game/navigation/npcs/CarrierWalker.h"
#include "game/navigation/walkers/CharacterMeshStrip.h"
#include "game/navigation/walkers/PlayerCharacter.h"
#include "game/navigation/walkers/WalkerClips.h"

namespace game {

using namespace engine;

namespace {

constexpr const char* kWearySuffix = "Weary";
constexpr const char* kAloftSuffix = "Aloft";

constexpr const char* kRaiseLanternClip = "RaiseLantern";
constexpr const char* kSwingLanternClip = "SwingLantern";
constexpr const char* kKindleClip = "Kindle";
constexpr const char* kBowClip = "Bow";
constexpr const char* kSitDownClip = "SitDown";
constexpr const char* kDozeClip = "Doze";
constexpr const char* kDanceClip = "Dance";
constexpr const char* kRunDownClip = "RunDown";
constexpr const char* kFlinchClip = "Flinch";  ///< at any walker but a carrier
constexpr const char* kPeerUpClip = "PeerUp";  ///< at a carrier with another on its back
constexpr const char* kGreetClip = "Greet";    ///< at a lone carrier

constexpr float kStepsPerSecond = 3;

// The player reacts to a walker that is this near in front.
constexpr float kCarrierNearSquared = 1.1f;
constexpr float kWalkerNearSquared = 2.25f;

constexpr Vector3 kIdleGaze{0, 0, 10};
constexpr float kLookRangeSquared = 400;
/// A clip that turns the head farther from the front than this cosine keeps hold of it.
constexpr float kHeadAheadCosine = 0.5f;

constexpr float kLookAtPointHeight = 0.5f;
/// At the top of a ladder, the shadow comes or goes within this share of the clip.
constexpr float kLedgeFade = 0.25f;
constexpr int kFramesBetweenSoundUpdates = 5;

const char* ReactionClipFor(Ref<Walker> other) {
    const auto carrier = other.As<CarrierWalker>();
    if (!carrier) return kFlinchClip;
    return carrier->HasRiderCarrier() ? kPeerUpClip : kGreetClip;
}

}  // namespace

PlayerCharacter::PlayerCharacter()
    : Sequence{kRaiseLanternClip, kSwingLanternClip, kSwingLanternClip, kKindleClip, kBowClip} {}

void PlayerCharacter::BindModel() {
    Animation = Model->GetComponent<engine::Animation>();
    StripAnchor = GetTransform().Position();
    // The attachment's pose in the head's space, taken once; PlaceHeadAttachment multiplies the
    // head's present matrix by it to get the attachment back.
    HeadBind = Head->WorldToLocalMatrix() * HeadAttachment->LocalToWorldMatrix();
    // Kept in the player's own space, so that UpdateHeadLook can turn it back into a world axis
    // whichever way he faces.
    HeadAxis = GetTransform().InverseTransformDirection(-Head->Right());
}

void PlayerCharacter::UpdateAnimation() {
    // A sequence replaces the states altogether, so UpdateState takes no path and advances no step
    // while it runs.
    if (SequenceActive) {
        UpdateSequence();
    } else {
        ChooseAnimationSet();
        ChooseState();
        UpdateState();
    }
    // Sampling puts the clip's pose on the bones now. The head look then overrides the head, and
    // the shadow reads LookAtPoint, so both have to come after it; if the head were set earlier,
    // the clip would overwrite it.
    Animation->Sample();
    UpdateHeadLook();
    UpdateMeshStrip();
    UpdateMovementSound();
}

void PlayerCharacter::ChooseAnimationSet() {
    IdleSuffix = VariantA ? kWearySuffix : VariantB ? kAloftSuffix : "";
    StepsPerSecond = VariantA ? VariantAStepsPerSecond : kStepsPerSecond;
}

void PlayerCharacter::ChooseState() {
    if (ClipRequest.Active) State = WalkerState::PlayingClip;
    if (State == WalkerState::PlayingClip) return;

    // No point towards the next brush means that the two are no longer linked. A step without a
    // CurrentBrush counts as broken too.
    if (CurrentBrush != NextBrush && !(CurrentBrush && CurrentBrush->GetPointTowards(NextBrush))) {
        Log::Warning("The link that the player was crossing has gone", GetGameObject());
        PlaceOnBrush(CurrentBrush);
    }

    const WalkerState before = State;
    State = ChooseStepState(CurrentBrush, NextBrush);
    if (IsStandingState(before) && State != before) {
        // A change from a standing state starts the sound's clock at 0, and the zero counter lets
        // UpdateMovementSound send it in this same frame.
        SoundFrameCounter = 0;
        MoveStartTime = Time::Now();
    }
}

void PlayerCharacter::UpdateMovementSound() {
    // After an update the counter stands at 5, so the next five frames return here and the sixth
    // sends the time again.
    if (SoundFrameCounter-- > 0) return;
    SoundFrameCounter = kFramesBetweenSoundUpdates;
    Audio::SetParameter(kMovementEvent, kMovementParameter, Time::Now() - MoveStartTime);
}

// Acting.

void PlayerCharacter::PlayClipA() {
    RequestClip(kRaiseLanternClip, /*freePlacement=*/false, /*crossFade=*/false, /*noHeadLook=*/true, nullptr);
}

void PlayerCharacter::PlayClipVariantA() {
    RequestClip(kRunDownClip, /*freePlacement=*/false, /*crossFade=*/true, /*noHeadLook=*/true, nullptr);
    VariantA = true;
}

void PlayerCharacter::SetSequenceTwo() {
    Sequence = {kSitDownClip, kDozeClip};
    // One before the first clip, since UpdateSequence raises the index before it plays.
    SequenceIndex = -1;
}

void PlayerCharacter::SetSequenceLoop() {
    Sequence = {kDanceClip};
    SequenceLoopLast = true;
    SequenceIndex = -1;
}

void PlayerCharacter::UpdateSequence() {
    if (std::exchange(SequenceStart, false)) {
        if (MeshStrip) MeshStrip->GetGameObject().SetActive(false);
        // An index that is already inside the list starts that clip; -1 goes to Stop, and the code
        // below then begins with entry 0.
        if (SequenceIndex >= 0 && SequenceIndex < Count(Sequence)) {
            Animation->Play(At(Sequence, SequenceIndex), PlayMode::StopAll);
        } else {
            Animation->Stop();  // the standing clip loops, and the first one would wait for it for ever
        }
    }

    // Waits for the clip to end, and stays on the last one. For two clips the index goes -1, 0, 1
    // and then rests.
    if (Animation->IsPlaying() || SequenceIndex >= Count(Sequence) - 1) return;
    const std::string& clip = At(Sequence, ++SequenceIndex);
    if (SequenceLoopLast) ClipState(clip).WrapMode = WrapMode::Loop;
    Animation->Play(clip, PlayMode::StopAll);
}

void PlayerCharacter::UpdateClipRequest() {
    Walker::UpdateClipRequest();
    // UpdateHeadLook blends on from this rotation, so after a clip it has to start from the pose
    // in which the clip left the head.
    if (State != WalkerState::PlayingClip) LastHeadRotation = Head->Rotation();
}

// Standing.

/// Plays a reaction to the first walker that stands close in front; false when there is none.
bool PlayerCharacter::ReactToWalkerInFront() {
    // The order of the list decides between two walkers, not their distance.
    for (const auto& walker : AllWalkers) {
        if (!IsOtherLiveWalker(walker)) continue;
        if (IsCloseInFront(*walker, walker.As<CarrierWalker>() ? kCarrierNearSquared : kWalkerNearSquared)) {
            Animation->Play(ReactionClipFor(walker));
            return true;
        }
    }
    return false;
}

void PlayerCharacter::UpdateStanding() {
    if (!ReactToWalkerInFront()) Animation->Play(SuffixedClip(WalkerClips::kStand));
    if (!CurrentBrush) return;
    GetTransform().SetPosition(GetStepPosition(0));
    GetTransform().SetRotation(GetStepRotation(0));

    // A doorway is no place to stay: he goes through at once, or waits here until the connector's
    // exit is enabled.
    if (!IsPortalBrush(CurrentBrush)) return;
    FaceOutOfPortal(*CurrentBrush);
    const auto connector = CurrentBrush->GetParentConnector();
    if (!connector || connector->ExitEnabled) EnterPortal();
}

void PlayerCharacter::UpdateStandingKind1() {
    if (!ReactToWalkerInFront()) {
        Animation->Play(SuffixedClip(ClimbSide == ClimbDirection::Up ? WalkerClips::kStandStairsUp
                                                                     : WalkerClips::kStandStairsDown));
    }
    PlaceOnCurrentBrush();
    GetTransform().SetRotation(GetStepRotation(0));
}

void PlayerCharacter::UpdateHalted() {
    if (PreviousState != WalkerState::Halted) OnHaltBegin();
    if (CurrentBrush && CurrentBrush->Kind == BrushKind::Ladder) {
        UpdateStandingKind2();
        return;
    }

    Animation->Play(ReactionClipFor(RideTarget));
    if (!CurrentBrush) return;
    if (RideTarget) SetRotation(GetFacingRotation(RideTarget->get_StandingBrush(), CurrentBrush));
    PlaceAtLinkedDepth();
}

// The head.

PlayerCharacter::Gaze PlayerCharacter::ChooseGaze() const {
    // A look target comes before the touch indicator, and both before looking straight ahead. The
    // second value is the lag: with 1 the head eases towards the gaze, with 0 it takes the wanted
    // rotation at once.
    if (HasLookTarget()) return {LookTarget->Position(), 1};
    const auto input = Camera::Main()->GetComponent<TouchInputManager>();
    if (input && input->get_IndicatorVisible()) return {input->get_IndicatorWorldPoint(), 1};

    const Vector3 ahead = GetTransform().TransformPoint(kIdleGaze);
    if (State != WalkerState::PlayingClip) return {ahead, 1};
    // The lag runs out over the first second of the clip: at 0.25 seconds it is 0.75.
    return {ahead, ClipRequest.NoHeadLook ? 0 : 1 - Mathf::Clamp01(ClipState(ClipRequest.Clip).Time)};
}

void PlayerCharacter::UpdateHeadLook() {
    const Gaze gaze = ChooseGaze();
    const Vector3 forward = GetTransform().Forward();
    const Vector3 toTarget = gaze.point - Head->Position();

    // The sampled pose stands if one of the tests below fails: the target is too far off, or too
    // far to the side, or the clip has turned the head away. HeadMaxAngle sets a cosine, not an
    // angle: 90 gives 0.5, which allows 60 degrees off the front.
    Quaternion wanted = Head->Rotation();
    if (toTarget.SqrMagnitude() < kLookRangeSquared &&
        Vector3::Dot(forward, toTarget.Normalized()) > 1 - HeadMaxAngle / 180 &&
        Vector3::Dot(Head->Forward(), forward) > kHeadAheadCosine) {
        wanted = HeadRotation(toTarget, GetTransform().TransformDirection(HeadAxis));
    }
    // HeadBlend is the share of the turn from the last rotation to the wanted one that a single
    // call makes.
    const Quaternion lagging = Quaternion::Lerp(LastHeadRotation, wanted, HeadBlend);
    Head->SetRotation(Quaternion::Lerp(wanted, lagging, gaze.lag));
    LastHeadRotation = Head->Rotation();
    PlaceHeadAttachment();
}

void PlayerCharacter::PlaceHeadAttachment() {
    // Such a clip has the attachment to itself. Otherwise it is fixed to the head, which is why
    // this runs after the head has been set.
    const bool isLeftToClip = State == WalkerState::PlayingClip && ClipRequest.NoHeadLook && !HasLookTarget();
    if (!isLeftToClip) {
        const Matrix4x4 pose = Head->LocalToWorldMatrix() * HeadBind;
        HeadAttachment->SetPosition(pose.MultiplyPoint3x4(Vector3::Zero()));
        HeadAttachment->SetRotation(
            Quaternion::LookRotation(pose.MultiplyVector(Vector3::Forward()), pose.MultiplyVector(Vector3::Up())));
    }
    // Set in either case, so hiding works during a clip as well.
    HeadAttachment->SetLocalScale(HideHeadAttachment ? Vector3::Zero() : Vector3::One());
}

// The shadow. It follows the body, which the clips of stairs and ladders carry away from the transform.

Vector3 PlayerCharacter::GetStripAnchor() {
    const Vector3 body = LookAtPoint->Position();
    if (State == WalkerState::OffLadderUp || State == WalkerState::OffLadderDown) {
        // The brush of the step that is not the ladder. The body is dropped onto it by setting y
        // to 0 in the floor's own space, so a tilted floor works too.
        const Transform& floor = (CurrentBrush->Kind == BrushKind::Ladder ? NextBrush : CurrentBrush)->GetTransform();
        StripAnchor = floor.TransformPoint(floor.InverseTransformPoint(body).WithY(0));
    } else {
        // LookAtPoint is in the body, so the anchor goes down by its height and then towards the
        // camera.
        StripAnchor = body - get_Up() * kLookAtPointHeight - ViewDirection() * (2 * DisplayDepthOffset);
    }
    return StripAnchor;
}

float PlayerCharacter::GetStripWeight() {
    const auto timeOf = [this](std::string_view clip) {
        // With nothing playing, the clip counts as finished.
        return Animation->IsPlaying() ? ClipState(clip).NormalizedTime() : 1;
    };
    switch (State) {
        case WalkerState::StandingOnLadder:
        case WalkerState::AlongLadderUp:
        case WalkerState::AlongLadderDown: return 0;
        case WalkerState::OntoLadderUp: return Mathf::Max(0.0f, 1 - timeOf(WalkerClips::kOntoLadderUp));
        case WalkerState::OffLadderUp:
            return Mathf::Min(1.0f, 1 - (1 - timeOf(WalkerClips::kOffLadderUp)) / kLedgeFade);
        case WalkerState::OntoLadderDown:
            // Gone after the first quarter of the clip: a time of 0.125 gives 1 - 0.125 / 0.25 =
            // 0.5, and from 0.25 on the weight is 0.
            return Mathf::Max(0.0f, 1 - timeOf(WalkerClips::kOntoLadderDown) / kLedgeFade);
        case WalkerState::OffLadderDown: return Mathf::Min(1.0f, timeOf(WalkerClips::kOffLadderDown));
        case WalkerState::Halted: return CurrentBrush && CurrentBrush->Kind == BrushKind::Ladder ? 0 : 1;
        default: return 1;
    }
}

}  // namespace game
