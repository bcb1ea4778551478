/*
 * Lowers an object after the lower of two references, a fixed clearance beneath it. The two Begin
 * methods prepare the smoother and choose the second reference, and `Update` turns the references
 * into a goal and eases towards it while `Active` is set. The link component can swap the second
 * reference from its own `Start`. Apart from this, the camera used for the player's taps can be
 * switched here.
 */
#include "game/flow/effects/HeightFollower.h"

#include "engine/Scripting.h"
#include "engine/input/Camera.h"
#include "game/flow/level/LevelController.h"
#include "game/flow/sequences/SequenceAction.h"
#include "game/mechanisms/touch/TapToWalk.h"

namespace game {

using namespace engine;

namespace {

constexpr float kClearance = 1.91f;
constexpr float kLeftBehind = 10;  // this far above the reference, the follower is put away
constexpr float kReferenceFallTime = 1;
constexpr float kReferenceSnap = 0.01f;

float HeightOf(Ref<Transform> transform) { return transform->Position().y; }

void TapThrough(Ref<Camera> camera) {
    LevelController::get_PlayerObject()->GetComponent<TapToWalk>()->ViewCamera = camera;
}

}  // namespace

void HeightFollower::Describe(TypeBuilder<HeightFollower>& type) {
    type.Base<Behaviour>();
    type.Field("Follower", &HeightFollower::Follower);
    type.Field("ReferenceA", &HeightFollower::ReferenceA);
    type.Field("TapCamera", &HeightFollower::TapCamera);
    type.Field("Attached", &HeightFollower::Attached);
    type.Field("ReferenceB", &HeightFollower::ReferenceB);
    type.Field("Active", &HeightFollower::Active);
    type.Field("SnapNext", &HeightFollower::SnapNext);
    type.Field("Smoother", &HeightFollower::Smoother);
    type.Method("BeginFollowPlayer", &HeightFollower::BeginFollowPlayer);
    type.Method("BeginFollowReference", &HeightFollower::BeginFollowReference);
    type.Method("Stop", &HeightFollower::Stop);
    type.Method("SetReference", &HeightFollower::SetReference);
    type.Method("UseOwnCamera", &HeightFollower::UseOwnCamera);
    type.Method("UseMainCamera", &HeightFollower::UseMainCamera);
}

void HeightFollower::BeginFollowPlayer() {
    // Starts from the present height, so that the first eased step does not jump.
    Smoother.Reset(HeightOf(Follower));
    Active = true;
    // A snap already asked for is kept. While steps are skipped, the follower has to arrive at
    // once instead of easing.
    SnapNext = SnapNext || SequenceAction::get_Skip();
    ReferenceB = LevelController::get_PlayerObject()->GetTransform();
}

void HeightFollower::BeginFollowReference() {
    // With the follower at 20, a reference at 9 puts it away, but one at exactly 10 does not.
    if (HeightOf(ReferenceA) < HeightOf(Follower) - kLeftBehind) Follower->GetGameObject().SetActive(false);
    Attached->SetParent(LevelController::get_PlayerObject()->GetTransform());
    // Comes after the change of parent, so that zero means the player's own position.
    Attached->SetLocalPosition(Vector3::Zero());

    Smoother.Reset(HeightOf(Follower));
    Smoother.Max = Mathf::kMaxFloat;
    Smoother.Min = -Mathf::kMaxFloat;
    Smoother.SnapThreshold = kReferenceSnap;
    // Both references are now the same object, so the player's height no longer counts.
    SetReference(ReferenceA, kReferenceFallTime);
}

void HeightFollower::SetReference(Ref<Transform> reference, float fallTime) {
    ReferenceB = reference;
    Smoother.FallTime = fallTime;
}

void HeightFollower::UseOwnCamera() { TapThrough(TapCamera); }
void HeightFollower::UseMainCamera() { TapThrough(Camera::Main()); }

void HeightFollower::Update() {
    if (!Active) return;
    // References at 12 and 10 give a goal of 10 - 1.91 = 8.09.
    const float goal = Mathf::Min(HeightOf(ReferenceA), HeightOf(ReferenceB)) - kClearance;
    const Vector3 position = Follower->Position();
    // Returning before the flag is cleared keeps a requested snap waiting until there is a lower
    // goal to snap to.
    if (goal >= position.y) return;

    if (std::exchange(SnapNext, false)) {
        Smoother.Reset(goal);
    } else {
        Smoother.Target = goal;
        Smoother.Update();
    }
    Follower->SetPosition({position.x, Smoother.Value, position.z});
}

void HeightFollowerLink::Describe(TypeBuilder<HeightFollowerLink>& type) {
    type.Base<Behaviour>();
    type.Field("Target", &HeightFollowerLink::Target);
    type.Field("FallTime", &HeightFollowerLink::FallTime);
}

// Whichever runs last, this or a Begin method, decides the second reference.
void HeightFollowerLink::Start() { Target->SetReference(GetTransform(), FallTime); }

}  // namespace game
