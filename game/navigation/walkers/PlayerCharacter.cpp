// The player's paths, and its dealings with other walkers. What it looks like meanwhile is in PlayerAnimation.cpp.
#include "game/navigation/walkers/PlayerCharacter.h"

#include <algorithm>

#include "engine/Scripting.h"
#include "engine/input/Input.h"
#include "game/PhaseOrder.h"
#include "game/flow/checkpoints/Checkpoint.h"
#include "game/flow/checkpoints/CheckpointStore.h"
#include "game/flow/level/LevelController.h"
#include "game/mechanisms/touch/TapToWalk.h"
#include "game/navigation/NavManager.h"
#include "game/navigation/brushes/NavBrushComponent.h"
#include "game/navigation/connectors/PathConnector.h"
#include "game/navigation/npcs/NpcWalker.h"

namespace game {

using namespace engine;

namespace {

constexpr float kCollapsedRadius = 1e-5f;

/// A request that needs no search.
std::shared_ptr<NavPathRequest> ReadyPath(Ref<NavBrushComponent> from, Ref<NavBrushComponent> to) {
    auto request = std::make_shared<NavPathRequest>();
    request->State = NavPathRequestState::Done;
    request->Path = {from, to};
    return request;
}

Ref<NavBrushComponent> BrushAt(const PlayerCharacter::BrushList& path, int index, Ref<NavBrushComponent> otherwise) {
    return index >= 0 && index < Count(path) ? At(path, index) : otherwise;
}

bool Contains(const PlayerCharacter::BrushList& path, Ref<NavBrushComponent> brush, int firstIndex = 0) {
    // The clamp keeps the start inside the path, so an index past the end searches nothing instead
    // of running off.
    return std::find(path.begin() + std::clamp(firstIndex, 0, Count(path)), path.end(), brush) != path.end();
}

enum class DoorSide { Level, Passage };

/// What a doorway is linked to on that side, or null.
Ref<NavBrushComponent> BrushBeyond(const NavBrushComponent& doorway, DoorSide side) {
    for (const auto& point : doorway.get_Points()) {
        if (!point || point->Connections.empty()) continue;
        // A partner marks the point that leads into the passage; any other linked point belongs to
        // the level. Only the first link of a point counts.
        const DoorSide leadsTo = point->Partner ? DoorSide::Passage : DoorSide::Level;
        if (leadsTo == side) return point->BrushAcross(*point->Connections.front());
    }
    return nullptr;
}

}  // namespace

void PlayerCharacter::Describe(TypeBuilder<PlayerCharacter>& type) {
    type.Base<Walker>();
    type.Order(Callback::Start, PhaseOrder::kStartPlayer);
    type.State("PendingRequest", &PlayerCharacter::PendingRequest);
    type.State("Path", &PlayerCharacter::Path);
    type.State("PathIndex", &PlayerCharacter::PathIndex);
    type.State("NextIndex", &PlayerCharacter::NextIndex);
    type.Field("Model", &PlayerCharacter::Model);
    type.Field("LookAtPoint", &PlayerCharacter::LookAtPoint);
    type.State("AllWalkers", &PlayerCharacter::AllWalkers);
    type.Field("VariantA", &PlayerCharacter::VariantA);
    type.Field("VariantAStepsPerSecond", &PlayerCharacter::VariantAStepsPerSecond);
    type.Field("VariantB", &PlayerCharacter::VariantB);
    type.Field("HeadMaxAngle", &PlayerCharacter::HeadMaxAngle);
    type.Field("HeadBlend", &PlayerCharacter::HeadBlend);
    type.Field("HideHeadAttachment", &PlayerCharacter::HideHeadAttachment);
    type.State("MoveStartTime", &PlayerCharacter::MoveStartTime);
    type.State("StripAnchor", &PlayerCharacter::StripAnchor);
    type.State("PathPending", &PlayerCharacter::PathPending);
    type.State("SequenceStart", &PlayerCharacter::SequenceStart);
    type.State("SequenceActive", &PlayerCharacter::SequenceActive);
    type.Field("SequenceLoopLast", &PlayerCharacter::SequenceLoopLast);
    type.State("HeadBind", &PlayerCharacter::HeadBind);
    type.State("SoundFrameCounter", &PlayerCharacter::SoundFrameCounter);
    type.State("HeadAxis", &PlayerCharacter::HeadAxis);
    type.Field("Head", &PlayerCharacter::Head);
    type.Field("HeadAttachment", &PlayerCharacter::HeadAttachment);
    type.State("LastHeadRotation", &PlayerCharacter::LastHeadRotation);
    type.Field("SequenceIndex", &PlayerCharacter::SequenceIndex);
    type.Field("Sequence", &PlayerCharacter::Sequence);
    type.State("RideTarget", &PlayerCharacter::RideTarget);
    type.Method("TrimPathAfterTarget", &PlayerCharacter::TrimPathAfterTarget);
    type.Method("StopAtCurrent", &PlayerCharacter::StopAtCurrent);
    type.Method("StopWalking", &PlayerCharacter::StopWalking);
    type.Method("EnterPortal", &PlayerCharacter::EnterPortal);
    type.Method("PlayClipA", &PlayerCharacter::PlayClipA);
    type.Method("PlayClipVariantA", &PlayerCharacter::PlayClipVariantA);
    type.Method("EnableVariantA", &PlayerCharacter::EnableVariantA);
    type.Method("DisableVariantA", &PlayerCharacter::DisableVariantA);
    type.Method("EnableVariantB", &PlayerCharacter::EnableVariantB);
    type.Method("DisableVariantB", &PlayerCharacter::DisableVariantB);
    type.Method("SetSequenceTwo", &PlayerCharacter::SetSequenceTwo);
    type.Method("SetSequenceLoop", &PlayerCharacter::SetSequenceLoop);
    type.Method("StartSequence", &PlayerCharacter::StartSequence);
    type.Method("HideAttachment", &PlayerCharacter::HideAttachment);
    type.Method("ShowAttachment", &PlayerCharacter::ShowAttachment);
    type.Method("LogCurrentBrush", &PlayerCharacter::LogCurrentBrush);
}

void PlayerCharacter::Start() {
    AddUsableBit();
    State = PreviousState = WalkerState::Standing;
    StepProgress = 0;
    PathIndex = 0;
    Facing = Vector3::Forward();
    const auto navigation = LevelController::get_NavManager();
    // Thrown before anything is placed, since StandOnBrushAt uses the manager without a check.
    if (!navigation) throw InvalidOperationError("The player needs a navigation manager");

    // A saved checkpoint replaces the pose that the scene gave him. It has to be applied before
    // StandOnBrushAt, which looks for the brush under the position he has by then.
    if (const auto checkpoint = CheckpointStore::RestoreSaved()) {
        GetTransform().SetPosition(checkpoint->GetTransform().Position());
        GetTransform().SetRotation(checkpoint->GetTransform().Rotation());
        navigation->Refresh();
    }
    StandOnBrushAt(LevelController::WorldToLevel(GetTransform().Position()));
    AllWalkers = Scene::FindObjectsOfType<Walker>();
    // Comes after the placing because it records StripAnchor from where he now stands.
    BindModel();
}

// Placing.

void PlayerCharacter::StandOnBrushAt(const Vector3& levelPoint) {
    const auto brush = LevelController::get_NavManager()->FindBrushAt(PickMode::Plain, levelPoint);
    if (!brush) Log::Warning(Format("No brush under the player at {}", GetTransform().Position()), this);
    PlaceOnBrush(brush);
}

void PlayerCharacter::PlaceAt(Vector3 point) {
    GetTransform().SetPosition(point);
    StandOnBrushAt(LevelController::WorldToLevel(point).WithZ(0));
}

void PlayerCharacter::PlaceOnBrush(Ref<NavBrushComponent> brush) { StandOn(brush, GetTransform().Forward()); }

void PlayerCharacter::PlaceAtScreenPoint(float x, float y) {
    const Vector3 point = LevelController::ScreenToLevel(GetComponent<TapToWalk>()->ViewCamera, {x, y, 0});
    if (const auto brush = LevelController::get_NavManager()->FindBrushAt(PickMode::Strict, point)) PlaceOnBrush(brush);
}

void PlayerCharacter::DebugClickToPlace() {
    if (!Input::GetMouseButtonUp(MouseButton::Right)) return;
    PlaceAtScreenPoint(Input::MousePosition().x, Input::MousePosition().y);
}

void PlayerCharacter::FaceDirection(Vector3 direction) { SetRotation(Quaternion::LookRotation(direction, get_Up())); }

bool PlayerCharacter::StandOn(Ref<NavBrushComponent> brush, Vector3 facing) {
    // The check for a reachable brush reads CurrentBrush, so it has to wait until the base has
    // dealt with the new brush.
    const bool isConnected = Walker::StandOn(brush, facing);
    RelinkIfUnreachable();
    return isConnected;
}

bool PlayerCharacter::BeginStep(Ref<NavBrushComponent> from, Ref<NavBrushComponent> to) {
    const bool isConnected = Walker::BeginStep(from, to);
    RelinkIfUnreachable();
    return isConnected;
}

/// Taps prefer the brushes that are marked reachable, and only a relink marks them anew.
void PlayerCharacter::RelinkIfUnreachable() {
    if (!CurrentBrush || CurrentBrush->get_Reachable()) return;
    if (const auto navigation = LevelController::get_NavManager()) navigation->EndMove();
}

// Paths.

void PlayerCharacter::SetPath(std::shared_ptr<NavPathRequest> request) {
    // While he halts for a walker, a path over that walker's brush is refused, and the request
    // that was waiting before stays. A walker on his own brush is the exception, since a path out
    // may start there.
    if (State == WalkerState::Halted && RideTarget && request) {
        const auto taken = RideTarget->get_StandingBrush();
        if (taken != CurrentBrush && Contains(request->Path, taken)) {
            Log::Warning(Format("The path leads through {}", RideTarget), RideTarget);
            return;
        }
    }
    // Null leaves the flag as it was: with a path still pending, TakePendingPath then clears the
    // path instead of starting one.
    if (request) PathPending = true;
    PendingRequest = std::move(request);
}

void PlayerCharacter::UpdateState() {
    // In the middle of a step the path has to wait for OnStepFinished; starting it here would put
    // StepProgress back to 0 partway.
    const bool isBetweenSteps = State == WalkerState::None || State == WalkerState::Halted || IsStandingState(State);
    if (isBetweenSteps) TakePendingPath(false);
    Walker::UpdateState();
}

/// `dropFirst` is for the end of a step, when a path that starts on the brush just left is one brush behind.
bool PlayerCharacter::TakePendingPath(bool dropFirst) {
    // A request whose search still runs is looked at again next time, and he goes on with the old
    // path until then.
    if (!PathPending || (PendingRequest && PendingRequest->State != NavPathRequestState::Done)) return false;
    // Cleared before the request is judged, so it is tried once. One that does not start here is
    // dropped, and the old path stays in force.
    PathPending = false;

    if (!PendingRequest) {
        ClearPath();
    } else if (!StartsHere(PendingRequest->Path)) {
        return false;
    } else {
        StartPath(PendingRequest->Path, dropFirst);
    }
    // StartPath also empties the path when its first link is broken.
    if (Path.empty()) State = StandStateFor(CurrentBrush);
    return true;
}

/// A waiting request may have been reused for a search that found no route, or start beyond a step that broke since.
bool PlayerCharacter::StartsHere(const BrushList& path) const {
    return !path.empty() && (path.front() == CurrentBrush || path.front() == NextBrush);
}

void PlayerCharacter::StartPath(const BrushList& path, bool dropFirst) {
    Path = path;
    PathIndex = 0;
    NextIndex = std::min(1, Count(Path) - 1);
    StepProgress = 0;
    if (dropFirst && Path.size() > 1 && Path.front() == CurrentBrush) Path.erase(Path.begin());

    const auto from = Path.front();
    auto to = BrushAt(Path, NextIndex, CurrentBrush);
    // The two sides of a doorway count as connected by their link alone, even if AreConnected says
    // no.
    const bool startsThroughDoor = IsPortalBrush(from) && IsPortalBrush(to) && from->IsConnectedTo(to);
    if (from != to && !AreConnected(from, to) && !startsThroughDoor) {
        // The first step cannot be made, so he stands on `from` and the rest of the route is given
        // up.
        Path.clear();
        to = from;
    }
    StepOrStand(from, to);
}

void PlayerCharacter::ClearPath() {
    Path.clear();
    PathIndex = NextIndex = 0;
}

void PlayerCharacter::OnStepFinished() {
    const bool hasNewPath = TakePendingPath(true);
    if (Path.empty()) {
        PlaceOnBrush(CurrentBrush);
        return;
    }

    if (!hasNewPath) {
        // Both indexes move on by one and stop at the last brush. For three brushes they go (0,
        // 1), (1, 2), (2, 2), and the equal pair makes StepOrStand stop him. A new path has its
        // indexes from StartPath.
        PathIndex = std::min(PathIndex + 1, Count(Path) - 1);
        NextIndex = std::min(NextIndex + 1, Count(Path) - 1);
    }
    SkipCollapsedBrushes();

    const auto from = At(Path, PathIndex);
    auto to = BrushAt(Path, NextIndex, from);
    // The two sides of a door need not meet on screen, but they do have to be linked still.
    const bool passesThroughDoor = IsPortalBrush(from) && from->IsConnectedTo(to);
    // Links can break between one step and the next, so the path is checked again at each brush
    // and ends at the first gap.
    if (from != to && !AreConnected(from, to) && !passesThroughDoor) {
        Path.clear();
        State = StandStateFor(from);
        to = from;
    }
    StepOrStand(from, to);
}

void PlayerCharacter::SkipCollapsedBrushes() {
    // Each index moves on by itself but not past the end, so the last brush is used even when it
    // is collapsed. If both meet on one brush, he stands there.
    for (int* index : {&PathIndex, &NextIndex}) {
        while (*index < Count(Path) - 1 && IsCollapsedBrush(At(Path, *index))) ++*index;
    }
}

void PlayerCharacter::StepOrStand(Ref<NavBrushComponent> from, Ref<NavBrushComponent> to) {
    if (from == to) {
        PlaceOnBrush(from);
    } else {
        BeginStep(from, to);
    }
}

bool PlayerCharacter::IsCollapsedBrush(Ref<NavBrushComponent> brush) {
    if (!brush) return false;
    const Vector3 middle = brush->GetTransform().Position();
    // Missing points do not count against it, so a brush without any point is collapsed as well.
    return std::ranges::all_of(brush->get_Points(), [&](const auto& point) {
        return !point || Vector3::Distance(point->GetTransform().Position(), middle) <= kCollapsedRadius;
    });
}

void PlayerCharacter::TrimPathAfterTarget() {
    // Keeps the path up to the brush he is stepping to, so that he finishes this step and stops
    // there. If that brush is not in the path, nothing changes.
    const auto target = std::find(Path.begin(), Path.end(), NextBrush);
    if (target != Path.end()) Path.erase(target + 1, Path.end());
}

// Stops at once on CurrentBrush, in the middle of a step too. A waiting request is left alone and
// may still start.
void PlayerCharacter::Stop() {
    PlaceOnBrush(CurrentBrush);
    Path.clear();
    State = StandStateFor(CurrentBrush);
    StepProgress = 0;
}

void PlayerCharacter::StopAtCurrent() {
    const auto brush = BrushAt(Path, std::max(PathIndex, 0), CurrentBrush);
    // Stops by way of a path that names one brush twice: it takes the place of a waiting request,
    // and equal ends make StartPath stand. StartsHere turns it down unless the brush belongs to
    // the present step.
    SetPath(ReadyPath(brush, brush));
    TakePendingPath(false);
}

// Doors.

bool PlayerCharacter::IsPortalBrush(Ref<NavBrushComponent> brush) { return brush && brush->HasPartneredPoint(); }

void PlayerCharacter::EnterPortal() {
    if (!IsPortalBrush(CurrentBrush)) return;
    ShowRenderers();
    WalkThroughPartner(*CurrentBrush);
    // Starts the path that WalkThroughPartner has just set without waiting for the next update.
    // `false` keeps the doorway, where that path begins.
    TakePendingPath(false);
    if (const auto connector = CurrentBrush->GetParentConnector()) connector->OnPlayerEntered();
}

/// Leaves by the side that joins the level. If that has gone while he was on his way, he turns back through the
/// passage: no tap can move him in a doorway.
void PlayerCharacter::WalkThroughPartner(const NavBrushComponent& brush) {
    Ref<NavBrushComponent> next = BrushBeyond(brush, DoorSide::Level);
    if (!next) {
        // Turning back needs a far doorway that still has a side on the level. If neither end has
        // one, `next` stays null and no path is set.
        const auto farEnd = BrushBeyond(brush, DoorSide::Passage);
        if (farEnd && BrushBeyond(*farEnd, DoorSide::Level)) next = farEnd;
    }
    if (next) SetPath(ReadyPath(CurrentBrush, next));
}

// Other walkers.

bool PlayerCharacter::FindRideTarget() {
    // IsInTheWay uses CurrentBrush without a check, so this test has to come first.
    if (!CurrentBrush) return false;
    for (const auto& walker : AllWalkers) {
        if (!IsOtherLiveWalker(walker) || !IsInTheWay(*walker)) continue;
        // The first match in list order is taken; without one, RideTarget keeps its old value.
        RideTarget = walker;
        return true;
    }
    return false;
}

bool PlayerCharacter::IsInTheWay(const Walker& other) const {
    // An NpcWalker in a transfer step blocks with both of its brushes, the one it leaves and the
    // one it enters.
    const bool isTurningCorner = other.get_IsTransferStep() && dynamic_cast<const NpcWalker*>(&other);
    if (isTurningCorner && (other.CurrentBrush == NextBrush || other.NextBrush == NextBrush)) return true;
    // In mid-step only the brush ahead matters; the tests below are for a player who stands.
    if (CurrentBrush != NextBrush) return other.get_StandingBrush() == NextBrush;

    if (get_IsKind1State() || get_IsKind2State()) return false;
    // A walker on a linked brush is in the way if it stands on the rest of the path. With fewer
    // than two brushes there is no route to judge by, and any such neighbour counts.
    const bool isNextDoor =
        CurrentBrush->IsConnectedTo(other.CurrentBrush) || CurrentBrush->IsConnectedTo(other.NextBrush);
    return isNextDoor && (Path.size() < 2 || Contains(Path, other.get_StandingBrush(), PathIndex));
}

void PlayerCharacter::BeginRide() {
    Log::Warning(Format("The player halts on {}", CurrentBrush), this);
    StepProgress = 0;
    PlaceOnBrush(CurrentBrush);
    // The route and the waiting request both go, so he does not walk on by himself when the way
    // clears; a new path has to come through SetPath.
    ClearPath();
    PendingRequest = nullptr;
    State = WalkerState::Halted;
}

// Logging.

void PlayerCharacter::LogCurrentBrush() const { Log::Warning(Format("The player is on {}", CurrentBrush), this); }

void PlayerCharacter::LogPath(const std::string& prefix) const {
    Log::Info(Format("{}: {}", prefix, PathToString(Path)), this);
}

std::string PlayerCharacter::PathToString(const BrushList& path) {
    if (path.empty()) return {};
    std::string text;
    // An empty text means that this is the first brush, which opens the bracket: two brushes give
    // "[a, b]". An empty path has already returned an empty string, without brackets.
    for (const auto& brush : path) text += Format(text.empty() ? "[{}" : ", {}", brush);
    return text + "]";
}

}  // namespace game
