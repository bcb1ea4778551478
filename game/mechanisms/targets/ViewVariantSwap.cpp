/*
 * Turns through a series of geometry variants by keeping a current one and a neighbour prepared on
 * its far side. While switching is enabled, each frame either prepares the neighbour or, once the
 * current variant faces away, swaps the two roles. Facing is measured from the pivots, which share
 * their indices with Variants and are gathered in Start together with the reference directions.
 * Carried objects have a current and a next index of their own, which change in step with the
 * variants but walk back and forth along their list. The remaining methods set up particular pairs
 * by hand.
 */
#include "game/mechanisms/targets/ViewVariantSwap.h"

#include <utility>

#include "engine/Scripting.h"
#include "engine/input/Camera.h"
#include "game/mechanisms/followers/TransformFollower.h"
#include "game/mechanisms/targets/ViewTag.h"
#include "game/presentation/views/ViewSwitch.h"

namespace game {

using namespace engine;

namespace {

constexpr int kFullRing = 4;
constexpr float kEdgeOn = 1e-4f;
constexpr float kCarryObjectYaw = -45;
constexpr Vector3 kCarryObjectPark{30, 50, -30};

}  // namespace

void ViewVariantSwap::Describe(TypeBuilder<ViewVariantSwap>& type) {
    type.Base<TriggerBase>();
    type.Field("View", &ViewVariantSwap::View);
    type.Field("Variants", &ViewVariantSwap::Variants);
    type.Field("VariantCount", &ViewVariantSwap::VariantCount);
    type.Field("CurrentIndex", &ViewVariantSwap::CurrentIndex);
    type.Field("NextIndex", &ViewVariantSwap::NextIndex);
    type.Field("CarryEnabled", &ViewVariantSwap::CarryEnabled);
    type.Field("Carried", &ViewVariantSwap::Carried);
    type.Field("CarryObject", &ViewVariantSwap::CarryObject);
    type.Field("CurrentCarry", &ViewVariantSwap::CurrentCarry);
    type.Field("NextCarry", &ViewVariantSwap::NextCarry);
    type.Field("StepBack", &ViewVariantSwap::StepBack);
    type.Field("StepForward", &ViewVariantSwap::StepForward);
    type.State("FirstDirection", &ViewVariantSwap::FirstDirection);
    type.State("SecondDirection", &ViewVariantSwap::SecondDirection);
    type.State("Pivots", &ViewVariantSwap::Pivots);
    type.Method("SwapCheck", &ViewVariantSwap::SwapCheck);
    type.Method("AddVariant", &ViewVariantSwap::AddVariant);
    type.Method("EnableCarry", &ViewVariantSwap::EnableCarry);
    type.Method("UseLastPair", &ViewVariantSwap::UseLastPair);
    type.Method("UseLastPairReversed", &ViewVariantSwap::UseLastPairReversed);
    type.Method("ShowSecondVariant", &ViewVariantSwap::ShowSecondVariant);
    type.Method("AttachCarryToSecond", &ViewVariantSwap::AttachCarryToSecond);
    type.Method("ResetToFirstPair", &ViewVariantSwap::ResetToFirstPair);
    type.Method("ResetToSecondPair", &ViewVariantSwap::ResetToSecondPair);
}

void ViewVariantSwap::SwapCheck() {
    if (FacesViewer(CurrentIndex)) {
        PrepareNeighbour();
    } else {
        std::swap(CurrentIndex, NextIndex);
        // Both pairs have to swap together, or a carried object would be counted with the wrong
        // variant. Variants 1 and 2 with carries 3 and 4 become 2 and 1 with 4 and 3.
        std::swap(CurrentCarry, NextCarry);
    }
    if (!CarryEnabled) return;
    for (int i = 0; i < Count(Carried); ++i) {
        At(Carried, i)->GetGameObject().SetActive(i == CurrentCarry || i == NextCarry);
    }
}

int ViewVariantSwap::PreviousCarry(int index) { return StepCarry(index, StepBack, StepForward); }

// The same walk as PreviousCarry with the two steps exchanged, so a turn at either end of the list
// reverses both directions.
int ViewVariantSwap::FollowingCarry(int index) { return StepCarry(index, StepForward, StepBack); }

void ViewVariantSwap::EnableCarry() {
    CarryEnabled = true;
    // Index 0 is an end of the list, where StepCarry sets both steps itself, so a walk from here
    // does not depend on their earlier values.
    CurrentCarry = 0;
    NextCarry = 1;
}

void ViewVariantSwap::UseLastPair() { UsePair(2, 3); }

void ViewVariantSwap::UseLastPairReversed() {
    UsePair(3, 2);
    // The list now holds the old variants 3 and 2 as 0 and 1, so the pivots must be gathered anew
    // before FacesViewer goes by these indices.
    FindPivots();
    MakeLive(0, 1);
    Log::Info(Format("Reversed the last pair: pivots {} and {}", At(Pivots, 0), At(Pivots, 1)), this);
    if (FacesViewer(0)) {
        Log::Info("Turning the second variant away", this);
        Flip(0);
    }
    if (!FacesViewer(1)) Flip(1);
    View->Refresh();
}

void ViewVariantSwap::ShowSecondVariant() {
    MakeLive(1, 0);
    if (FacesViewer(1)) Flip(1);
    const Ref<Camera> camera = At(Variants, 1)->GetComponentInChildren<Camera>();
    Log::Info(Format("Enabling the camera {}", camera), this);
    camera->SetEnabled(true);
}

void ViewVariantSwap::AttachCarryToSecond() {
    // The last carried object and CarryObject go to the same variant, as PlaceCarried also keeps
    // them.
    Seat<VariantSecondaryTag>(*At(Carried, Count(Carried) - 1), 1, 0);
    Seat<CarryAnchorTag>(*CarryObject, 1, kCarryObjectYaw);
}

void ViewVariantSwap::Start() {
    FirstDirection = ViewTag::kTowardViewer;
    SecondDirection = ViewTag::kViewersLeft;
    FindPivots();
    View->SetVariants(Variants);
}

void ViewVariantSwap::Update() {
    if (View->SwitchingEnabled) SwapCheck();
}

void ViewVariantSwap::FindPivots() {
    Pivots.clear();
    for (const Ref<Transform>& variant : Variants) Pivots.push_back(ViewTag::PivotOf(*variant));
}

// The cosine of the angle to FirstDirection: 1 when the variant looks straight at the viewer, 0
// edge-on, -1 when it looks away.
float ViewVariantSwap::Facing(int index) const { return Vector3::Dot(At(Pivots, index)->Forward(), FirstDirection); }

// Takes effect when the variant's follower next updates.
void ViewVariantSwap::Flip(int index) {
    const Ref<VariantPartTag> part = At(Variants, index)->GetComponentInChildren<VariantPartTag>();
    TransformFollower& follower = *part->GetComponentInChildren<TransformFollower>();
    const Vector3 offset = follower.EulerOffset;
    // Adds to the present offset instead of setting a fixed one, so a second flip restores the
    // facing: 90 becomes 270, then 450, which is 90 again.
    follower.SetEulerOffset(offset.x, offset.y + 180, offset.z);
}

void ViewVariantSwap::PrepareNeighbour() {
    // The side toward which the current variant turns picks the neighbour. A forward of (0, 0, -1)
    // gives about -0.71 and the previous variant, (-1, 0, 0) gives 0.71 and the following one.
    // Exactly 0 counts as following.
    const bool backward = Vector3::Dot(At(Pivots, CurrentIndex)->Forward(), SecondDirection) < 0;
    NextIndex = backward ? PreviousIndex(CurrentIndex) : FollowingIndex(CurrentIndex);
    if (CarryEnabled) NextCarry = backward ? PreviousCarry(CurrentCarry) : FollowingCarry(CurrentCarry);

    // What the view calls current is the neighbour here, not the variant at CurrentIndex.
    View->SetCurrent(At(Variants, NextIndex));
    // Must come after NextIndex and NextCarry are set, since it seats the next carried object on
    // the next variant.
    if (CarryEnabled) PlaceCarried();
    // The neighbour is the far side of the current variant, so it must face away. Seen exactly edge-on, both can seem
    // to face the viewer by a rounding error, and a flip would leave them facing the same way for good.
    if (Facing(NextIndex) > kEdgeOn) Flip(NextIndex);
}

// At an end both steps are set to lead back inside; in between they stay as they are. With five
// objects, index 4 sets the step to -1 and returns 3, and from 3 the same direction goes on to 2
// while the opposite one returns to 4. Both steps are references to members, so the direction
// lasts between calls.
int ViewVariantSwap::StepCarry(int index, int& step, int& oppositeStep) const {
    if (index == 0 || index == Count(Carried) - 1) {
        step = index == 0 ? 1 : -1;
        oppositeStep = -step;
    }
    return index + step;
}

void ViewVariantSwap::PlaceCarried() {
    Transform& carried = *At(Carried, NextCarry);
    // This runs in every frame that prepares a neighbour, so an object already on the variant is
    // not seated again.
    if (!carried.IsChildOf(At(Variants, NextIndex))) {
        Seat<VariantSecondaryTag>(carried, NextIndex, NextCarry % 2 == 0 ? 180.0f : 0.0f);
    }

    const int last = Count(Carried) - 1;
    // CarryObject stays with the last carried object, whichever role that has. With last at 4,
    // next 4 puts it on the next variant; after the swap current is 4, and it stays on the same
    // variant under its new index.
    if (NextCarry == last || CurrentCarry == last) {
        Seat<CarryAnchorTag>(*CarryObject, NextCarry == last ? NextIndex : CurrentIndex, kCarryObjectYaw);
    } else {
        // Without a parent, the parking position is a place in the world and does not move with a
        // variant.
        CarryObject->SetParent(nullptr);
        CarryObject->SetPosition(kCarryObjectPark);
    }
}

// The tag supplies only the position. The rotation comes from the variant's pivot, with the yaw
// applied about the pivot's own up axis. The parent must be set first, because the zero position
// is relative to it.
template <class Tag>
void ViewVariantSwap::Seat(Transform& object, int index, float yaw) {
    object.SetParent(At(Variants, index)->GetComponentInChildren<Tag>()->GetTransform());
    object.SetLocalPosition(Vector3::Zero());
    object.SetRotation(At(Pivots, index)->Rotation() * Quaternion::AngleAxis(yaw, Vector3::Up()));
}

void ViewVariantSwap::UsePair(int first, int second) {
    // Both entries are read before the list is replaced, so the indices refer to the old list,
    // which must be long enough for them. Afterwards only 0 and 1 are valid.
    Variants = {At(Variants, first), At(Variants, second)};
    VariantCount = 2;
    CurrentIndex = 0;
    NextIndex = 1;
}

// Sets the view's fields and nothing more; UseLastPairReversed and ResetToPair refresh the view
// themselves after their flips.
void ViewVariantSwap::MakeLive(int second, int current) {
    View->SecondVariant = At(Variants, second);
    View->CurrentVariant = At(Variants, current);
}

void ViewVariantSwap::ResetToPair(int first) {
    VariantCount = kFullRing;
    CurrentIndex = first;
    NextIndex = first + 1;
    MakeLive(CurrentIndex, NextIndex);
    // Leaves the pair as SwapCheck expects it, the current variant toward the viewer and its
    // neighbour away. A variant that already faces the right way must not be flipped, as that
    // would turn it wrong.
    if (!FacesViewer(CurrentIndex)) Flip(CurrentIndex);
    if (FacesViewer(NextIndex)) Flip(NextIndex);
    View->Refresh();
}

}  // namespace game
