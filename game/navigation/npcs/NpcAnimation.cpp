// How an NpcWalker looks: its idle clips, eyes, head, gestures and the patch of ground below it.

#include <array>

#include "engine/Scripting.h"
#include "engine/animation/Animation.h"
#include "engine/graphics/assets/Material.h"
#include "engine/graphics/renderers/Renderer.h"
#include "game/navigation/NavGeometry.h"
#include "game/navigation/brushes/NavBrushComponent.h"
#include "game/navigation/npcs/NpcWalker.h"
#include "game/navigation/walkers/PlayerCharacter.h"
#include "game/navigation/walkers/WalkerClips.h"

namespace game {

using namespace engine;

namespace {

// The eye texture is shifted by thirds. No shift at all shows the open eye, which is what a frame
// outside the table, such as -1, ends up with.
constexpr float kCell = 1.0f / 3;
/// A blink is the first seven.
constexpr std::array<Vector2, 8> kEyeOffsets{{{-kCell, kCell},
                                              {-kCell, 0},
                                              {-kCell, -kCell},
                                              {0, kCell},
                                              {-kCell, -kCell},
                                              {-kCell, 0},
                                              {-kCell, kCell},
                                              {0, -kCell}}};
constexpr int kOpenEyeFrame = -1;
constexpr int kClosedEyeFrame = 7;
constexpr float kEyeFrameSeconds = 1.0f / 30;
constexpr float kStaringChance = 0.99f;  ///< per frame

constexpr float kLookRangeSquared = 10000;
constexpr float kGestureRangeSquared = 2.25f;
constexpr int kGestureLayer = 1;
constexpr float kAltIdleSpeedSpread = 0.25f;  ///< either way, so that a crowd does not move in time
constexpr float kAltIdleStripLead = 0.25f;

/// Walkers take turns to blink of their own accord.
struct BlinkTurn {
    Ref<NpcWalker> blinker;

    // The turn is free again if the blinker is destroyed or disabled halfway, so it cannot block
    // the others.
    bool BlinkInProgress() const {
        return blinker && blinker->IsActiveAndEnabled() && blinker->EyeMode == EyeMode::Blinking;
    }
};

}  // namespace

void NpcWalker::PlayIdleClip() {
    if (!AltIdle) {
        Animation->Play(WalkerClips::kStand);
    } else if (!Animation->IsPlaying(kAltGestureClip)) {
        Animation->Play(kAltIdleClip);
        // A RandomValue of 0 gives a speed of 0.75, 0.5 gives 1, and 1 gives 1.25.
        ClipState(kAltIdleClip).Speed = 1 + kAltIdleSpeedSpread * (2 * RandomValue - 1);
    }
}

// In any state but TransferDown this reads the clip for going up; without a clip it is 0, which
// counts as the first half.
float NpcWalker::TransferProgress() const {
    const Ref<AnimationState> clip =
        Animation->GetState(State == WalkerState::TransferDown ? WalkerClips::kTransferDown : WalkerClips::kTransferUp);
    return clip ? clip->NormalizedTime() : 0;
}

Vector3 NpcWalker::GetStripAnchor() {
    const Transform& transform = GetTransform();
    if (Held)
        return AltIdle ? transform.Position() + transform.Forward() * kAltIdleStripLead : Walker::GetStripAnchor();
    if (State == WalkerState::None) return get_StandingBrush()->GetTransform().Position();
    if (get_IsTransferStep()) return (TransferProgress() < 0.5f ? CurrentBrush : NextBrush)->GetTransform().Position();
    return Walker::GetStripAnchor();
}

// During a transfer the weight falls from 1 to 0 at half time and rises again: 0.5 at a quarter, 0
// at the half. The anchor and the up direction switch brushes at that same moment, so the jump is
// not seen.
float NpcWalker::GetStripWeight() {
    return get_IsTransferStep() ? Mathf::Abs(TransferProgress() - 0.5f) * 2 : Walker::GetStripWeight();
}

Vector3 NpcWalker::GetStripUp() {
    if (State != WalkerState::None && !get_IsTransferStep()) return get_Up();
    return (TransferProgress() < 0.5f ? CurrentBrush : NextBrush)->WorldUp();
}

void NpcWalker::UpdateEyes() {
    if (EyeMode == EyeMode::Closed) {
        BlinkFrame = kClosedEyeFrame;
    } else {
        BlinkTurn& turn = Slot<BlinkTurn>();
        if (Random::Value() > kStaringChance && !turn.BlinkInProgress()) {
            EyeMode = EyeMode::Blinking;
            turn.blinker = this;
        }
        if (EyeMode != EyeMode::Blinking) return;
        AdvanceBlink();
    }
    // When a blink ends this stores Open, which is how AdvanceBlink knows to start the next one at
    // frame 0.
    PreviousEyeMode = EyeMode;

    if (!EyeRenderer) return;
    const bool isOnSheet = BlinkFrame >= 0 && BlinkFrame < Count(kEyeOffsets);
    EyeRenderer->OwnMaterial()->SetTextureOffset(Material::kMainTexture,
                                                 isOnSheet ? At(kEyeOffsets, BlinkFrame) : Vector2::Zero());
}

void NpcWalker::AdvanceBlink() {
    if (PreviousEyeMode != EyeMode::Blinking) BlinkFrame = 0;
    BlinkTimer += Time::Delta();
    // Moves on by one frame at most and drops the time left over, so at a low frame rate a blink
    // takes longer but skips no frame. Frames 0 to 6 are shown; reaching 7 opens the eye and gives
    // up the turn.
    if (BlinkTimer > kEyeFrameSeconds) {
        BlinkTimer = 0;
        ++BlinkFrame;
    }
    if (BlinkFrame >= kClosedEyeFrame) {
        EyeMode = EyeMode::Open;
        BlinkFrame = kOpenEyeFrame;
        Slot<BlinkTurn>().blinker = nullptr;
    }
}

void NpcWalker::UpdateHeadLook() {
    if (!Head) return;
    // Eases from the rotation set last time, not from the pose of the clip. When there is nothing
    // to look at, the wanted rotation is that pose, so the head glides back to it.
    Head->SetRotation(Quaternion::Lerp(LastHeadRotation, WantedHeadRotation(), HeadSmoothing));
    LastHeadRotation = Head->Rotation();
}

// It looks mostly at where the target is on screen, however far apart the two really are in depth.
Quaternion NpcWalker::WantedHeadRotation() const {
    const Quaternion animated = Head->Rotation();
    if (!HeadLookEnabled || !LookTarget || get_IsTransferStep()) return animated;
    const Vector3 toTarget = LookTarget->Position() - Head->Position();
    if (toTarget.SqrMagnitude() >= kLookRangeSquared) return animated;

    const Vector3 view = ViewDirection();
    const auto onScreen = [&](const Vector3& v) { return v - view * Vector3::Dot(v, view); };
    // LookDepthBlend of 0 looks purely along the screen, 1 straight at the target in space.
    const Vector3 look = Vector3::Lerp(onScreen(toTarget), toTarget, LookDepthBlend).Normalized();
    // Rounding can push the product just past 1, where Acos has no value.
    const float cosine = Mathf::Clamp(Vector3::Dot(look, onScreen(Head->Forward())), -1.0f, 1.0f);
    // A target beyond the limit is given up, not followed as far as the neck allows.
    if (Mathf::Acos(cosine) * Mathf::kRad2Deg > MaxLookAngle) return animated;

    const Vector3 screenUp = onScreen(get_Up()).Normalized();
    const float tilt = Mathf::Clamp(Vector3::Angle(screenUp, get_Up()), -MaxHeadTilt, MaxHeadTilt);
    // The further the screen's up is from its own, the more its own counts: at 30 degrees, if
    // MaxHeadTilt allows that much, the blend is a third.
    const Vector3 headUp = Vector3::Lerp(screenUp, get_Up(), tilt / 90).Normalized();
    return HeadRotation(look, headUp);
}

void NpcWalker::UpdateGestures() {
    // The range is squared, so 2.25 means 1.5 units. The trigger stays set while the wait clip
    // plays, and the gesture follows after it.
    if (IsCloseInFront(*Player, kGestureRangeSquared) && !get_IsTransferStep()) GestureTrigger = true;

    if ((AlwaysGesture || GestureTrigger) && !Animation->IsPlaying(kWaitClip)) {
        if (AltIdle && Held) {
            Animation->Play(kAltGestureClip, PlayMode::StopSameLayer);
        } else {
            AnimationState& gesture = ClipState(kGestureClip);
            // On a layer of its own and mixed in from GestureMixRoot, the gesture moves only that
            // part of the body while the clip below goes on.
            gesture.Layer = kGestureLayer;
            gesture.AddMixingTransform(GestureMixRoot);
            Animation->Play(kGestureClip);
        }
        // A one-shot requested in the same frame keeps its flag and gets its chance once no
        // gesture is due.
        GestureTrigger = false;
    } else if (PlayOneShot) {
        RequestClip(kOneShotClip, /*freePlacement=*/false, /*crossFade=*/false, /*noHeadLook=*/true, nullptr);
        PlayOneShot = false;
    }
}

}  // namespace game
