/*
 * Places objects that come in pairs according to the view directions of ViewTag. Each
 * PairDepthShift compares its own start point with its partner's, which the partner records in its
 * Start, and decides alone whether to shift. VariantPairPlacer looks at the forward direction of
 * the current item's pivot on each Refresh and derives from it which two items to show.
 */
#include "game/mechanisms/followers/ViewPlacers.h"

#include "engine/Scripting.h"
#include "game/mechanisms/targets/ViewTag.h"

namespace game {

using namespace engine;

namespace {

constexpr float kShiftDistance = 8;

}  // namespace

void PairDepthShift::Describe(TypeBuilder<PairDepthShift>& type) {
    type.Base<Behaviour>();
    type.Field("Partner", &PairDepthShift::Partner);
    type.Field("Target", &PairDepthShift::Target);
    type.State("StartLocal", &PairDepthShift::StartLocal);
    type.State("ViewDirection", &PairDepthShift::ViewDirection);
}

void PairDepthShift::Start() {
    StartLocal = GetTransform().LocalPosition();
    ViewDirection = ViewTag::kTowardViewer;
}

void PairDepthShift::Update() {
    Transform& own = GetTransform();
    own.SetForward(ViewDirection);
    // Going back to the start point each frame keeps the shift below from adding up.
    own.SetLocalPosition(StartLocal);

    const auto distanceTo = [&](const Vector3& restPoint) {
        // Both start points are converted through this object's parent, so the partner has to
        // share that parent. Using start points leaves the shift itself out of the comparison.
        return Vector3::Distance(Target->GetTransform().Position(), own.Parent()->TransformPoint(restPoint));
    };
    // A tie counts as nearer.
    if (distanceTo(StartLocal) <= distanceTo(Partner->get_StartLocal())) {
        own.Translate(ViewDirection * kShiftDistance, Space::World);
    }
}

void VariantPairPlacer::Describe(TypeBuilder<VariantPairPlacer>& type) {
    type.Base<Behaviour>();
    type.Field("ShownPosition", &VariantPairPlacer::ShownPosition);
    type.Field("ParkStep", &VariantPairPlacer::ParkStep);
    type.Field("Items", &VariantPairPlacer::Items);
    type.Field("CurrentIndex", &VariantPairPlacer::CurrentIndex);
    type.Field("OtherIndex", &VariantPairPlacer::OtherIndex);
    type.State("DirA", &VariantPairPlacer::DirA);
    type.State("DirB", &VariantPairPlacer::DirB);
    type.State("Pivots", &VariantPairPlacer::Pivots);
    type.Method("Refresh", &VariantPairPlacer::Refresh);
}

void VariantPairPlacer::Refresh() {
    const Vector3 facing = At(Pivots, CurrentIndex)->Forward();
    if (Vector3::Dot(facing, DirA) > 0) {
        OtherIndex = Vector3::Dot(facing, DirB) > 0 ? PreviousIndex(CurrentIndex) : NextIndex(CurrentIndex);
    } else {
        // The current item has turned away, so the other one takes over. The same two stay shown,
        // and the next Refresh chooses the neighbour for the new current item.
        std::swap(CurrentIndex, OtherIndex);
    }
    for (int i = 0; i < Count(Items); ++i) {
        const bool shown = i == CurrentIndex || i == OtherIndex;
        At(Items, i)->SetPosition(shown ? ShownPosition : ParkStep * static_cast<float>(i + 1));
    }
}

// Wraps round the ring: with four items, the one before 0 is 3.
int VariantPairPlacer::PreviousIndex(int index) const { return index > 0 ? index - 1 : Count(Items) - 1; }

int VariantPairPlacer::NextIndex(int index) const { return index < Count(Items) - 1 ? index + 1 : 0; }

void VariantPairPlacer::Start() {
    DirA = ViewTag::kTowardViewer;
    DirB = ViewTag::kViewersLeft;
    Pivots.clear();
    for (const Ref<Transform>& item : Items) Pivots.push_back(ViewTag::PivotOf(*item));
    // Refresh looks pivots up by item index, so the list has to be filled, in item order, before
    // this call.
    Refresh();
}

}  // namespace game
