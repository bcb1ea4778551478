/*
 * Chooses the brush meant by a point on screen. The constructor builds a ray through the point
 * along the camera's view, `Consider` is then called for each candidate and keeps the best so far,
 * and `Result` is read last. In strict mode the hiding test also notes any walk target point on
 * the ray, whose linked brush can then win over the best candidate.
 */
#include "game/navigation/brushes/BrushPicker.h"

#include "engine/input/Camera.h"
#include "engine/physics/Collider.h"
#include "game/devtools/drawing/DebugDraw.h"
#include "game/flow/level/LevelController.h"
#include "game/mechanisms/touch/TouchInputManager.h"
#include "game/mechanisms/touch/WalkTargetPoint.h"
#include "game/navigation/brushes/NavBrushComponent.h"

namespace game {

using namespace engine;

namespace {

constexpr float kHidingLead = 1;         ///< scenery closer to a brush than this is taken for its own block
constexpr float kTieDistance = 0.1f;     ///< on screen
constexpr float kWalkTargetBias = 0.3f;  ///< on screen
constexpr float kNoBrushDistance = 10000;

constexpr float kDrawnRayLength = 100;
constexpr float kDrawSeconds = 2;

/// What hides a touch target hides a brush too, and both picks must see a walk target point.
LayerMask OccluderMask() {
    // The mask keeps the shift count below the number of layers; layer 3 gives the bit value 8.
    return 1 << (Project::Get().NameToLayer(TouchInputManager::kPickLayerName) & (Project::kLayerCount - 1));
}

}  // namespace

BrushPicker::BrushPicker(PickMode mode, Vector2 point) : mode_(mode), point_(point) {
    const Transform& camera = Camera::Main()->GetTransform();
    const float cameraDepth = LevelController::WorldToLevel(camera.Position()).z;
    // The ray starts level with the camera in depth but at the picked point, so it runs parallel
    // to the view.
    ray_ = Ray(LevelController::LevelToWorld(Vector3::From(point, cameraDepth)), camera.Forward());
    DebugDraw::DrawLine(ray_.origin, ray_.GetPoint(kDrawnRayLength), Color::White(), kDrawSeconds);
}

void BrushPicker::Consider(NavBrushComponent& brush) {
    if (!brush.GetGameObject().IsActiveInHierarchy()) return;
    if (mode_ == PickMode::Strict && !CanBeTapped(brush)) return;
    if (BeatsBest(brush)) best_ = brush;
}

Ref<NavBrushComponent> BrushPicker::Result() const {
    if (!walkTarget_ || !walkTarget_->Open || !walkTarget_->GetGameObject().IsActiveInHierarchy()) return best_;
    const float bestDistance = best_ ? ScreenDistance(*best_) : kNoBrushDistance;
    return ScreenDistance(*walkTarget_) < bestDistance + kWalkTargetBias ? walkTarget_ : best_;
}

bool BrushPicker::CanBeTapped(const NavBrushComponent& brush) {
    if (!brush.Open) {
        DebugDraw::DrawSphere(brush.GetTransform().Position(), Color::Red(), 0.2f, kDrawSeconds);
        return false;
    }
    // A positive product means that the brush's upper side points away from the viewer.
    if (!brush.PickFromBehind && Vector3::Dot(brush.WorldUp(), ray_.direction) > 0) return false;
    return !IsHidden(brush);
}

bool BrushPicker::IsHidden(const NavBrushComponent& brush) {
    // Cast once and reused for every further brush; an empty result is remembered as well.
    if (!hits_) hits_ = Physics::RaycastAll(ray_, Mathf::kInfinity, OccluderMask());
    const Vector3 position = brush.GetTransform().Position();
    const float brushDistance = Vector3::Dot(position - ray_.origin, ray_.direction);

    for (const RaycastHit& hit : *hits_) {
        if (const auto target = hit.Collider->GetComponent<WalkTargetPoint>()) {
            // A walk target point seen from behind is skipped entirely: it neither hides the brush
            // nor offers its own.
            if (!target->FacesAway(ray_.direction)) continue;
            walkTarget_ = target->LinkedBrush;
        }
        // With a hit at 5, a brush at 5.8 stays visible because 6 is not less than 5.8, but one at
        // 7 is hidden. A touch target never hides a brush.
        if (!hit.Collider->GetComponent<TouchTarget>() && hit.Distance + kHidingLead < brushDistance) {
            DebugDraw::DrawSphere(position, Color::Red(), 0.2f, kDrawSeconds);
            DebugDraw::DrawSphere(hit.Point, Color::Red(), 0.1f, kDrawSeconds);
            DebugDraw::DrawLine(hit.Point, position, Color::Red(), kDrawSeconds);
            return true;
        }
        DebugDraw::DrawSphere(hit.Point, Color::Green(), 0.1f, kDrawSeconds);
    }
    return false;
}

bool BrushPicker::BeatsBest(const NavBrushComponent& brush) const {
    if (!best_) return true;
    // Reachability comes before distance, so a reachable brush beats a closer unreachable one.
    if (brush.Reachable != best_->Reachable) return brush.Reachable;
    const float lead = ScreenDistance(*best_) - ScreenDistance(brush);
    // With the best at 0.5, a brush at 0.45 ties and the smaller depth wins; one at 0.3 leads by
    // 0.2 and wins outright.
    if (Mathf::Abs(lead) < kTieDistance) return brush.ProjectedPosition.z < best_->ProjectedPosition.z;
    return lead > kTieDistance;
}

float BrushPicker::ScreenDistance(const NavBrushComponent& brush) const {
    return Vector2::Distance(point_, brush.ProjectedPosition.XY());
}

}  // namespace game
