// Standing, stepping and the choice of state. The geometry is in WalkerPlacement.cpp, and what each state does in
// WalkerHandlers.cpp.
#include "game/navigation/walkers/Walker.h"

#include "engine/Scripting.h"
#include "engine/animation/Animation.h"
#include "engine/graphics/Gizmos.h"
#include "engine/graphics/renderers/Renderer.h"
#include "game/devtools/drawing/DebugDraw.h"
#include "game/flow/level/LevelController.h"
#include "game/mechanisms/reactors/MechanismMotionOffset.h"
#include "game/mechanisms/rotation/DraggableMechanism.h"
#include "game/navigation/NavManager.h"
#include "game/navigation/brushes/NavBrushComponent.h"
#include "game/navigation/walkers/CharacterMeshStrip.h"

namespace game {

using namespace engine;

namespace {

/// How closely a guarded mechanism must line up before the player boards it, since it then cannot move any more.
constexpr float kGuardedRadius = 0.1f;
/// Brushes whose ups have a smaller cosine than this, about 84 degrees, meet at a corner.
constexpr float kCornerCosine = 0.1f;
/// The height above its anchor at which the mesh strip has faded away.
constexpr float kStripFadeHeight = 3;
constexpr const char* kLostStairs = "The step on the stairs has lost its link";

// Scores each point by how directly its direction from the brush's position opposes `facing`, and
// the highest score wins. With `facing` along +z, a point on the -z side scores 1, one to the side
// 0 and one ahead -1. Null entries are passed over, and the answer is null when there is no point
// left to choose.
Ref<NavConnectionPoint> PointBehind(const NavBrushComponent& brush, const std::vector<Ref<NavConnectionPoint>>& points,
                                    const Vector3& facing) {
    Ref<NavConnectionPoint> best;
    // Below the lowest possible cosine, so that a brush whose only point lies straight ahead, at
    // -1, still yields that point.
    float bestScore = -2;
    for (const auto& point : points) {
        if (!point) continue;
        const Vector3 outward = (point->GetTransform().Position() - brush.GetTransform().Position()).Normalized();
        // Strictly greater, so of equal scores the earliest in the list stays.
        if (const float score = Vector3::Dot(outward, -facing); score > bestScore) {
            best = point;
            bestScore = score;
        }
    }
    return best;
}

// `point` may be null, as `ExitPoint` is while standing; then only the larger sphere on the brush
// is drawn.
void DrawStepMarker(const NavBrushComponent& brush, Ref<NavConnectionPoint> point, Color color) {
    Gizmos::SetColor(color);
    Gizmos::DrawWireSphere(brush.GetTransform().Position(), 0.3f);
    if (point) Gizmos::DrawWireSphere(point->get_WorldPosition(), 0.12f);
}

}  // namespace

void WalkerClipRequest::Describe(TypeBuilder<WalkerClipRequest>& type) {
    type.Field("Active", &WalkerClipRequest::Active);
    type.Field("Clip", &WalkerClipRequest::Clip);
    type.Field("FreePlacement", &WalkerClipRequest::FreePlacement);
    type.Field("CrossFade", &WalkerClipRequest::CrossFade);
    type.Field("NoHeadLook", &WalkerClipRequest::NoHeadLook);
    type.Field("Anchor", &WalkerClipRequest::Anchor);
}

void Walker::Describe(TypeBuilder<Walker>& type) {
    type.Base<Behaviour>();
    type.State("StepProgress", &Walker::StepProgress);
    type.State("CurrentBrush", &Walker::CurrentBrush);
    type.State("ExitPoint", &Walker::ExitPoint);
    type.State("EntryPoint", &Walker::EntryPoint);
    type.State("NextBrush", &Walker::NextBrush);
    type.Field("StepsPerSecond", &Walker::StepsPerSecond);
    type.State("Facing", &Walker::Facing);
    type.Field("ClipStepsPerSecond", &Walker::ClipStepsPerSecond);
    type.Field("TurnRate", &Walker::TurnRate);
    type.Field("MeshStrip", &Walker::MeshStrip);
    type.State("ClimbSide", &Walker::ClimbSide);
    type.State("State", &Walker::State);
    type.State("PreviousState", &Walker::PreviousState);
    type.Field("Animation", &Walker::Animation);
    type.Field("AnimationSpeed", &Walker::AnimationSpeed);
    type.Field("Kind1AnimationSpeed", &Walker::Kind1AnimationSpeed);
    type.Field("HeadLookEnabled", &Walker::HeadLookEnabled);
    type.Field("LookTarget", &Walker::LookTarget);
    type.Field("SkipGuardedRadius", &Walker::SkipGuardedRadius);
    type.Field("IdleSuffix", &Walker::IdleSuffix);
    type.State("ClipRequest", &Walker::ClipRequest);
    type.Field("AllowsTransferSteps", &Walker::AllowsTransferSteps);
    type.Field("ConnectionMask", &Walker::ConnectionMask);
    type.Field("DisplayDepthOffset", &Walker::DisplayDepthOffset);
    type.State("ConnectedFrame", &Walker::ConnectedFrame);
    type.State("ConnectedCache", &Walker::ConnectedCache);
    type.Property("StandingBrush", &Walker::get_StandingBrush);
    type.Property("Up", &Walker::get_Up);
    type.Property("IsStepConnected", &Walker::get_IsStepConnected);
    type.Property("IsTransferStep", &Walker::get_IsTransferStep);
    type.Property("IsKind1State", &Walker::get_IsKind1State);
    type.Property("IsKind2State", &Walker::get_IsKind2State);
    type.Method("Stop", &Walker::Stop);
    type.Method("AddUsableBit", &Walker::AddUsableBit);
    type.Method("UpdateMeshStrip", &Walker::UpdateMeshStrip);
    type.Method("HideRenderers", &Walker::HideRenderers);
    type.Method("ShowRenderers", &Walker::ShowRenderers);
    type.Method("ClearLookTarget", &Walker::ClearLookTarget);
}

bool Walker::get_IsTransferStep() const {
    return State == WalkerState::TransferUp || State == WalkerState::TransferDown;
}

// The range test relies on the stairs steps being declared side by side in `WalkerState`, from
// `OntoStairsUp` to `OffStairsDown`. A state inserted between them would count as stairs too.
bool Walker::get_IsKind1State() const {
    return State == WalkerState::StandingOnStairs ||
           (State >= WalkerState::OntoStairsUp && State <= WalkerState::OffStairsDown);
}

// Relies on the declaration order from `OntoLadderUp` to `OffLadderDown` in the same way.
bool Walker::get_IsKind2State() const {
    return State == WalkerState::StandingOnLadder ||
           (State >= WalkerState::OntoLadderUp && State <= WalkerState::OffLadderDown);
}

// Adds to the mask and keeps the bits already there, so calling it twice does no harm.
void Walker::AddUsableBit() { ConnectionMask |= LinkFlags::Usable; }

// Replaces the whole request, including one that has yet to start. The clip's name is copied, so
// the caller's text need not outlive the call. `State` is left as it is.
void Walker::RequestClip(std::string_view clip, bool freePlacement, bool crossFade, bool noHeadLook,
                         Ref<Transform> anchor) {
    ClipRequest = {true, std::string(clip), freePlacement, crossFade, noHeadLook, anchor};
}

// Standing and stepping.

bool Walker::StandOn(Ref<NavBrushComponent> brush, Vector3 facing) {
    Ref<NavConnectionPoint> behind;
    // Before the brush is initialised, the points are looked up among its children instead, so
    // that a walker can be stood on it that early.
    if (brush && brush->IsInitialized()) {
        behind = PointBehind(*brush, brush->get_Points(), facing);
    } else if (brush) {
        behind = PointBehind(*brush, brush->GetComponentsInChildren<NavConnectionPoint>(), facing);
    }
    if (behind) return StandAtPoint(brush, behind);

    // With no brush, or no point on it, the walker still counts as standing, but with neither
    // point set. The answer is false without asking the navigation, and the cached connection is
    // not renewed.
    ExitPoint = EntryPoint = nullptr;
    CurrentBrush = NextBrush = brush;
    return false;
}

// Sets up the standing form of a step: the same brush twice and no exit. The brushes must be
// assigned before the check, which reads them.
bool Walker::StandAtPoint(Ref<NavBrushComponent> brush, Ref<NavConnectionPoint> point) {
    ExitPoint = nullptr;
    EntryPoint = point;
    CurrentBrush = NextBrush = brush;
    return CheckStepConnected();
}

bool Walker::BeginStep(Ref<NavBrushComponent> from, Ref<NavBrushComponent> to) {
    // A step in place keeps `EntryPoint` as it was and counts as connected without a test.
    if (from == to) {
        if (from != CurrentBrush)
            throw ArgumentError(Format("A step in place must be on {}, not {}", CurrentBrush, from));
        NextBrush = CurrentBrush;
        ExitPoint = nullptr;
        return true;
    }

    // The link must be found from both sides. The lookups come before any assignment, so when this
    // throws, the walker still has its former step intact.
    const auto exit = from->GetPointTowards(to);
    const auto entry = to->GetPointTowards(from);
    if (!exit || !entry) throw ArgumentError(Format("No link to step along from {} to {}", from, to));
    CurrentBrush = from;
    ExitPoint = exit;
    EntryPoint = entry;
    NextBrush = to;
    return CheckStepConnected();
}

// `StandAtPoint` and a `BeginStep` between two brushes call `CheckStepConnected` directly, so the
// answer is renewed when they change the step in mid-frame. Code that assigns the brushes itself
// gets the old answer for the rest of the frame.
bool Walker::get_IsStepConnected() {
    return ConnectedFrame == Time::FrameCount() ? ConnectedCache : CheckStepConnected();
}

bool Walker::CheckStepConnected() {
    const auto navigation = LevelController::get_NavManager();
    // Nothing is cached here, so the next call in the same frame tries again.
    if (!navigation) return false;

    // The tighter radius applies only when crossing from an unguarded brush to a guarded one.
    // Steps within the mechanism or off it use the ordinary radius.
    const float radius =
        !SkipGuardedRadius && IsBoardingGuardedMechanism() ? kGuardedRadius : NavManager::ConnectRadius;
    ConnectedFrame = Time::FrameCount();
    ConnectedCache = navigation->IsConnected(CurrentBrush, NextBrush, radius);
    return ConnectedCache;
}

// Asks afresh at each call and leaves the cache of the walker's own step alone. It uses the
// ordinary radius even where boarding would need the tighter one.
bool Walker::AreConnected(Ref<NavBrushComponent> from, Ref<NavBrushComponent> to) {
    return LevelController::get_NavManager()->IsConnected(from, to, NavManager::ConnectRadius);
}

bool Walker::AreBothPortals(const NavBrushComponent& a, const NavBrushComponent& b) {
    return a.HasPartneredPoint() && b.HasPartneredPoint();
}

bool Walker::IsOtherLiveWalker(Ref<Walker> walker) const {
    return walker && walker != this && walker->GetGameObject().IsActiveInHierarchy();
}

bool Walker::IsBoardingGuardedMechanism() const {
    return MindsGuardedMechanisms() && !IsOnGuardedMechanism(CurrentBrush) && IsOnGuardedMechanism(NextBrush);
}

// Searches from the brush's parent up to the root; components on the brush's own object do not
// count. A mechanism with `CheckOccupancy` off does not end the search, so one further up can
// still guard the brush.
bool Walker::IsOnGuardedMechanism(Ref<NavBrushComponent> brush) {
    if (!brush) return false;
    for (auto above = brush->GetTransform().Parent(); above; above = above->Parent()) {
        const auto mechanism = above->GetComponent<DraggableMechanism>();
        if (mechanism && mechanism->CheckOccupancy) return true;
        const auto offset = above->GetComponent<MechanismMotionOffset>();
        if (offset && offset->CheckOccupancy) return true;
    }
    return false;
}

// The choice of state.

WalkerState Walker::StandStateFor(Ref<NavBrushComponent> brush) {
    if (brush && brush->Kind == BrushKind::Ladder) return WalkerState::StandingOnLadder;
    if (brush && brush->Kind == BrushKind::Stairs) return WalkerState::StandingOnStairs;
    return WalkerState::Standing;
}

// Reads `State` as the previous choice left it, so the result must be stored there before the next
// call; otherwise the end of a halt goes unnoticed. `from` and `to` may be null only if both are.
WalkerState Walker::ChooseStepState(Ref<NavBrushComponent> from, Ref<NavBrushComponent> to) {
    // Halting comes before everything else, so a halted walker stays so, whatever its step, until
    // `ShouldHalt` says no. `OnHaltEnd` then runs once, before the new state is chosen.
    if (ShouldHalt()) return WalkerState::Halted;
    if (State == WalkerState::Halted) OnHaltEnd();

    if (from == to) return StandStateFor(from);
    // Stairs are tested before ladders, so a step between the two kinds is handled as a stairs
    // step.
    if (from->Kind == BrushKind::Stairs || to->Kind == BrushKind::Stairs) return ChooseStairsState(*from, *to);
    if (from->Kind == BrushKind::Ladder || to->Kind == BrushKind::Ladder) return ChooseLadderState(*from, *to);
    return ChoosePlainState(*from, *to);
}

/// How far the middle of the point's brush lies above the point, along the walker's own up.
float Walker::RiseToBrush(const NavConnectionPoint& point) const {
    // Positive when the middle is higher than the point, so entering there leads upwards; negative
    // when the point is at the upper end.
    return Vector3::Dot(point.get_Brush()->GetTransform().Position() - point.GetTransform().Position(), get_Up());
}

// The point measured is on a stairs brush: the one being left, or else the one being entered.
// Entering 0.5 below the middle gives a rise of 0.5, hence up. Leaving by a point 0.5 above the
// middle gives -0.5, which is also up, so the test is reversed. A rise of exactly 0 counts as
// down.
WalkerState Walker::ChooseStairsState(NavBrushComponent& from, NavBrushComponent& to) {
    const bool isOnStairs = from.Kind == BrushKind::Stairs;
    const bool isLeaving = to.Kind != BrushKind::Stairs;
    const auto point = isLeaving ? from.GetPointTowards(to) : to.GetPointTowards(from);
    if (!point) {
        Log::Warning(kLostStairs, this);
        // On the stairs the walker just stands where it is. One that was about to step onto them
        // calls `Stop` as well, which a subclass may use to drop its path.
        if (isOnStairs) return WalkerState::StandingOnStairs;
        Stop();
        return WalkerState::Standing;
    }

    const float rise = RiseToBrush(*point);
    if (isLeaving) return rise < 0 ? WalkerState::OffStairsUp : WalkerState::OffStairsDown;
    if (isOnStairs) return rise > 0 ? WalkerState::AlongStairsUp : WalkerState::AlongStairsDown;
    return rise > 0 ? WalkerState::OntoStairsUp : WalkerState::OntoStairsDown;
}

// Picks the point and reads the rise as for stairs. If the link is gone, it answers
// `StandingOnLadder` whichever brush is the ladder, with no warning and no call to `Stop`.
WalkerState Walker::ChooseLadderState(NavBrushComponent& from, NavBrushComponent& to) const {
    const bool isLeaving = to.Kind != BrushKind::Ladder;
    const auto point = isLeaving ? from.GetPointTowards(to) : to.GetPointTowards(from);
    if (!point) return WalkerState::StandingOnLadder;

    const float rise = RiseToBrush(*point);
    if (isLeaving) return rise < 0 ? WalkerState::OffLadderUp : WalkerState::OffLadderDown;
    if (from.Kind == BrushKind::Ladder) return rise > 0 ? WalkerState::AlongLadderUp : WalkerState::AlongLadderDown;
    return rise > 0 ? WalkerState::OntoLadderUp : WalkerState::OntoLadderDown;
}

WalkerState Walker::ChoosePlainState(NavBrushComponent& from, NavBrushComponent& to) {
    // A floor with up (0, 1, 0) and a wall with up (1, 0, 0) have cosine 0 and form a corner; a
    // 45-degree ramp, at about 0.71, is simply walked. Two brushes with partnered points are
    // exempt however their ups differ, and a step that has come apart stays `Walking`.
    const bool turnsCorner = from.Kind == BrushKind::Plain && to.Kind == BrushKind::Plain &&
                             !AreBothPortals(from, to) && get_IsStepConnected() &&
                             Vector3::Dot(from.WorldUp(), to.WorldUp()) < kCornerCosine;
    if (!turnsCorner) return WalkerState::Walking;

    const auto point = to.GetPointTowards(from);
    // A walker that may not turn corners stands still instead of walking through one.
    if (!point || !AllowsTransferSteps) return WalkerState::Standing;
    return RiseToBrush(*point) > 0 ? WalkerState::TransferUp : WalkerState::TransferDown;
}

// Looks.

Vector3 Walker::GetStripAnchor() {
    // The anchor counts only while the clip plays; one left over in `ClipRequest` has no effect in
    // other states.
    const bool isAnchored = State == WalkerState::PlayingClip && ClipRequest.Anchor;
    return isAnchored ? ClipRequest.Anchor->Position() : GetTransform().Position();
}

float Walker::GetStripWeight() {
    if (State != WalkerState::PlayingClip || !ClipRequest.Anchor) return 1;
    // The strip is at full weight level with the anchor or below it, at half weight 1.5 units
    // above and gone from 3 units up.
    const float height = Vector3::Dot(get_Up(), GetTransform().Position() - ClipRequest.Anchor->Position());
    return Mathf::Clamp01(1 - height / kStripFadeHeight);
}

void Walker::UpdateMeshStrip() {
    if (MeshStrip) MeshStrip->UpdateMesh();
}

// Makes no note of which renderers were on, so showing them again also turns on any that had been
// switched off separately.
void Walker::SetRenderersEnabled(bool enabled) {
    for (const auto& renderer : GetComponentsInChildren<Renderer>()) renderer->SetEnabled(enabled);
}

// Switches head turning off as well, so setting a new `LookTarget` is not enough to bring it back;
// `HeadLookEnabled` must be set too.
void Walker::ClearLookTarget() {
    HeadLookEnabled = false;
    LookTarget = nullptr;
}

void Walker::DrawStepGizmos() {
    if (CurrentBrush) DrawStepMarker(*CurrentBrush, ExitPoint, Color::Red());
    if (!NextBrush || NextBrush == CurrentBrush) return;
    DrawStepMarker(*NextBrush, EntryPoint, Color::Green());

    // Both brushes and the navigation are needed from here on. A step that has come apart gets two
    // red lines, from three units above the walker to each of its brushes.
    if (!CurrentBrush || !LevelController::get_NavManager() || get_IsStepConnected()) return;
    const Vector3 overhead = GetTransform().Position() + get_Up() * 3;
    for (const auto& brush : {CurrentBrush, NextBrush}) {
        DebugDraw::DrawLine(overhead, brush->GetTransform().Position(), Color::Red(), DebugDraw::kOneFrame);
    }
}

}  // namespace game
