/*
 * Keeps a second figure in step with the player, at the same place within its own region. Start
 * finds the player, copies its strip and collects the figure's renderers; LateUpdate then carries
 * over turn, place and clips. BeginMerge starts a coroutine that compares brushes one frame later
 * and, if they agree, places the player through Marker and hides the figure.
 */
#include "game/presentation/animation/CloneAnimator.h"

#include "engine/Scripting.h"
#include "engine/animation/Animation.h"
#include "engine/graphics/renderers/Renderer.h"
#include "engine/input/Camera.h"
#include "game/PhaseOrder.h"
#include "game/flow/level/LevelController.h"
#include "game/flow/markers/PlacementMarkers.h"
#include "game/flow/markers/RegionMarker.h"
#include "game/navigation/NavManager.h"
#include "game/navigation/brushes/NavBrushComponent.h"
#include "game/navigation/walkers/CharacterMeshStrip.h"
#include "game/navigation/walkers/PlayerCharacter.h"

namespace game {

using namespace engine;

namespace {

/// How far the copied strip is brought toward the camera.
constexpr float kCloneLift = 0.1f;

}  // namespace

void CloneAnimator::Describe(TypeBuilder<CloneAnimator>& type) {
    type.Base<Behaviour>();
    type.State("RegionOfPlayer", &CloneAnimator::RegionOfPlayer);
    type.State("RegionOfTarget", &CloneAnimator::RegionOfTarget);
    type.Field("Source", &CloneAnimator::Source);
    type.Field("Target", &CloneAnimator::Target);
    type.Field("Marker", &CloneAnimator::Marker);
    type.State("Regions", &CloneAnimator::Regions);
    type.State("Player", &CloneAnimator::Player);
    type.State("Clone", &CloneAnimator::Clone);
    type.State("CameraForward", &CloneAnimator::CameraForward);
    type.State("TargetRenderers", &CloneAnimator::TargetRenderers);
    type.Method("BeginMerge", &CloneAnimator::BeginMerge);
    type.Method("Begin", &CloneAnimator::Begin);
    type.Order(Callback::Start, PhaseOrder::kStartDoubles);
    type.Order(Callback::LateUpdate, PhaseOrder::kLateUpdateDoubles);
}

void CloneAnimator::Start() {
    Regions = Scene::FindObjectsOfType<RegionMarker>();
    Player = LevelController::get_PlayerObject()->GetComponent<PlayerCharacter>();
    CopyStrip();
    CameraForward = Camera::Main()->GetTransform().Forward();
    // Has to follow CopyStrip: the copied strip is by then under the same parent, so its renderer
    // is switched on and off with the others.
    TargetRenderers = Target->GetTransform().Parent()->GetComponentsInChildren<Renderer>();
}

void CloneAnimator::CopyStrip() {
    GameObject& strip = Player->GetComponentInChildren<CharacterMeshStrip>()->GetGameObject();
    Clone = Scene::Instantiate(Ref<GameObject>(strip));
    Scene::DestroyImmediate(Clone->GetComponent<CharacterMeshStrip>());

    Transform& copy = Clone->GetTransform();
    copy.SetParent(Target->GetTransform().Parent());
    copy.SetLocalPosition(strip.GetTransform().LocalPosition());
    copy.SetLocalRotation(strip.GetTransform().LocalRotation());
}

void CloneAnimator::LateUpdate() {
    const Transform& brush = Player->get_CurrentBrush()->GetTransform();
    // The regions are needed just below, so by the first LateUpdate both the player's brush and
    // Target must lie under some region marker.
    FindRegions(brush);

    const Transform& original = *Source->GetTransform().Parent();
    Transform& rig = *Target->GetTransform().Parent();
    rig.SetLocalRotation(original.LocalRotation());
    // The player's world position becomes local to its region, and that offset is reused for the
    // double. With an unrotated, unscaled region at (10, 0, 0) and the player at (12, 0, 1), the
    // double gets (2, 0, 1).
    rig.SetLocalPosition(RegionOfPlayer->InverseTransformPoint(original.Position()));

    // The double is hidden while the player's brush is in the double's own region.
    const bool visible = !brush.IsChildOf(*RegionOfTarget);
    for (const Ref<Renderer>& renderer : TargetRenderers) renderer->SetEnabled(visible);

    CopyClips();
    // Replaces the position set in CopyStrip: the strip follows the double, 0.1 back against the
    // camera's view. The direction was read once in Start.
    Clone->GetTransform().SetPosition(Target->GetTransform().Position() - CameraForward * kCloneLift);
}

void CloneAnimator::FindRegions(const Transform& brush) {
    // There is no early exit, so with nested regions the later marker in the list wins. If none
    // contains the brush, the region found before is kept.
    for (const Ref<RegionMarker>& marker : Regions) {
        Transform& region = marker->GetTransform();
        if (brush.IsChildOf(region)) RegionOfPlayer = region;
        if (Target->GetTransform().IsChildOf(region)) RegionOfTarget = region;
    }
}

void CloneAnimator::CopyClips() {
    for (const Ref<AnimationState>& state : Source->States()) {
        if (!Source->IsPlaying(state->GetName())) continue;
        Target->Play(state->GetName());
        AnimationState& copy = *Target->GetState(state->GetName());
        // Set between Play and Sample, so that the sampled pose is the one at the source's current
        // time. Target needs a state for each clip name that Source plays.
        copy.Time = state->Time;
        copy.WrapMode = state->WrapMode;
        Target->Sample();
    }
}

void CloneAnimator::BeginMerge() { StartCoroutine(Begin()); }

Routine CloneAnimator::Begin() {
    co_yield NextFrame;
    const Vector3 seenAt = LevelController::WorldToLevel(Target->GetTransform().Position());
    const Ref<NavBrushComponent> brush = LevelController::get_NavManager()->FindBrushAt(PickMode::Strict, seenAt);
    Log::Info(Format("The double is seen on {}", brush), this);
    // Both brushes have to match: a player whose upcoming brush is another one is still on the
    // move. Finding no brush also ends the attempt.
    if (!brush || brush != Player->get_CurrentBrush() || brush != Player->GetUpcomingBrush()) co_return;

    // PlacePlayer takes no argument, so the marker is given its brush first.
    Marker->StartBrush = brush;
    Marker->PlacePlayer();
    // This holds until the next LateUpdate, where the region test decides again.
    Target->GetComponentInChildren<Renderer>()->SetEnabled(false);
}

}  // namespace game
