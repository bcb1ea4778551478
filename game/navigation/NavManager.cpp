/*
 * Keeps the links between brushes up to date and answers path requests from them. Each update
 * first relinks, if the links are stale and nothing is moving, and then advances a single request
 * by one stage. All requests share the one search in `Graph`, so a relink sends a running request
 * back to pending and it starts again on the new links. The solver has to be initialised before
 * the graph, which takes its brushes from it.
 */
#include "game/navigation/NavManager.h"

#include <algorithm>
#include <limits>

#include "engine/Scripting.h"
#include "game/PhaseOrder.h"
#include "game/flow/level/LevelController.h"
#include "game/navigation/brushes/NavBarriers.h"
#include "game/navigation/brushes/NavBrushComponent.h"
#include "game/navigation/walkers/PlayerCharacter.h"

namespace game {

using namespace engine;

namespace {

constexpr int kUnlimitedSteps = std::numeric_limits<int>::max();
constexpr float kPickDepthSlack = 0.5f;  ///< a pick also finds brushes this far in front of its point
// Compared with a squared length, so it allows a drift of up to one unit in level space.
constexpr float kStaleDistanceSquared = 1;

// Projects the point's position at the time of the call, so the result also follows geometry that
// has moved since the last relink.
Vector2 CurrentScreenPosition(const NavConnectionPoint& point) {
    return LevelController::WorldToLevel(point.GetTransform().Position()).XY();
}

}  // namespace

void NavManager::Describe(TypeBuilder<NavManager>& type) {
    type.Base<Behaviour>();
    type.Order(Callback::Start, PhaseOrder::kStartNavigation);
    type.Order(Callback::Update, PhaseOrder::kUpdateNavigation);
    type.Field("DebugLog", &NavManager::DebugLog);
    type.State("Requests", &NavManager::Requests);
    type.State("Solver", &NavManager::Solver);
    type.State("Graph", &NavManager::Graph);
    type.State("MoveCount", &NavManager::MoveCount);
    type.State("Dirty", &NavManager::Dirty);
    type.Field("PickRadius", &NavManager::PickRadius);
    type.Method("EndMove", &NavManager::EndMove);
    type.Method("EnsureBuilt", &NavManager::EnsureBuilt);
    type.Method("Refresh", &NavManager::Refresh);
    type.Method("NotifyWalkers", &NavManager::NotifyWalkers);
    type.Method("NumberGroups", &NavManager::NumberGroups);
}

void NavManager::BeginMove(Ref<GameObject> mover) {
    ++MoveCount;
    if (DebugLog) Log::Info(Format("Navigation waits for {} to stop moving", mover), mover);
}

void NavManager::EndMove() {
    // Reset, not decremented: after three `BeginMove` calls a single `EndMove` brings the count to
    // 0.
    MoveCount = 0;
    if (DebugLog) Log::Info("Movement has ended: navigation will relink");
    Dirty = true;
}

// Later calls return at once. Walkers are told last, when the first links and reachable marks
// already exist.
void NavManager::EnsureBuilt() {
    if (Solver.IsInitialized()) return;
    NumberGroups();
    Solver.Init();
    Graph.Init(Solver.get_Brushes());
    Dirty = true;  // this first solve links only the static brushes; the next update links the rest
    Refresh();
    NotifyWalkers();
}

void NavManager::Refresh() {
    // Searching requests become pending and will be searched again; those that are done keep the
    // path they have.
    for (const auto& request : Requests) CancelSearch(*request);
    Graph.StopSearch();  // an asker may have reused the request that it was running for
    Solver.Solve();
    if (const Ref<GameObject> player = LevelController::get_PlayerObject()) {
        // When the player stands on no brush, `MarkReachable` returns before clearing anything, so
        // the earlier marks stay.
        MarkReachable(player->GetComponent<PlayerCharacter>()->CurrentBrush);
    }
}

void NavManager::MarkReachable(Ref<NavBrushComponent> brush) {
    if (!brush) return;
    for (const auto& each : Solver.get_Brushes()) {
        // All marks are cleared before the fill, because the fill only ever sets them; without
        // this, brushes that got cut off would still count as reachable.
        if (each) each->set_Reachable(false);
    }
    Graph.BuildEdges();
    // If the first call returns false, the fill is carried on at once with the largest possible
    // step budget, not spread over frames.
    if (!Graph.FloodFill(brush, kPlayerMask, OnBrushReached)) Graph.FloodFillStep(kUnlimitedSteps, OnBrushReached);
}

void NavManager::OnBrushReached(NavBrushComponent& brush) { brush.set_Reachable(true); }

void NavManager::AddRequest(std::shared_ptr<NavPathRequest> request) {
    // Refused here because `ServeRequest` dereferences every queued entry it looks at.
    if (!request) throw ArgumentError("A path request is missing");
    Requests.push_back(std::move(request));
}

void NavManager::RemoveRequest(const std::shared_ptr<NavPathRequest>& request) {
    if (!request) return;
    if (request->State == NavPathRequestState::Searching) {
        CancelSearch(*request);
        // `CancelSearch` has just made the request pending; this overrides it, so that its holder
        // does not see it as still waiting. A request removed while pending keeps that state.
        request->State = NavPathRequestState::Done;
    }
    if (const auto queued = std::ranges::find(Requests, request); queued != Requests.end()) Requests.erase(queued);
}

void NavManager::CancelSearch(NavPathRequest& request) {
    // The graph runs one search at a time, so stopping it on behalf of a request that is not
    // searching would break off another request's search.
    if (request.State != NavPathRequestState::Searching) return;
    Graph.StopSearch();
    request.State = NavPathRequestState::Pending;
}

void NavManager::Update() {
    Graph.SetDebug(DebugLog);
    if (MoveCount <= 0 && Dirty) {
        Refresh();
        // Cleared only after `Refresh` returns: if that throws, the links still count as stale.
        Dirty = false;
    }
    ServeRequest();
}

void NavManager::ServeRequest() {
    // Finished requests may stay queued, so the first unfinished one is served, and later ones
    // wait until it is done.
    const auto next =
        std::ranges::find_if(Requests, [](const auto& request) { return request->State != NavPathRequestState::Done; });
    if (next == Requests.end()) return;
    NavPathRequest& request = **next;
    // Starting and stepping are separate branches, so a request that starts in one update gets its
    // first search step in the next at the earliest.
    if (request.State == NavPathRequestState::Pending) {
        request.State = NavPathRequestState::Done;  // stands if the start throws, so that the queue moves on
        StartSearch(request);
        request.State = NavPathRequestState::Searching;
    } else if (Graph.StepSearch(kUnlimitedSteps)) {
        FinishSearch(request);
    }
}

void NavManager::StartSearch(NavPathRequest& request) {
    // Only a warning: the search still runs, on the links as they are. This happens while
    // something is moving, since the relink is then held back.
    if (Dirty || MoveCount > 0) Log::Warning("Searching for a path while the links are stale");
    Graph.BuildEdges();
    Graph.BeginSearch(request.From, request.To, request.Mask);
}

void NavManager::FinishSearch(NavPathRequest& request) {
    const NavSearchGraph::NodeList& route = Graph.get_Path();
    if (route.empty()) Log::Info("No path was found");
    // Makes room at the front, then fills it in reverse: a route of C, B, A gives the path A, B,
    // C. Entries already in `Path` end up behind these. An empty route adds nothing, yet the
    // request still becomes done.
    request.Path.insert(request.Path.begin(), route.size(), nullptr);
    std::transform(route.rbegin(), route.rend(), request.Path.begin(), std::mem_fn(&NavSearchNode::Brush));
    request.State = NavPathRequestState::Done;
}

// Only links that start at `from` are examined, and only `to` is tested for being blocked, so
// swapping the two can change the answer.
bool NavManager::IsConnected(Ref<NavBrushComponent> from, Ref<NavBrushComponent> to, float radius) const {
    if (!from || !to || to->Blocked) return false;
    bool connected = false;
    from->ForEachLink([&](const NavConnectionPoint& point, const NavConnection& link) {
        if (!link.Allows(LinkFlags::Usable) || point.BrushAcross(link) != to) return;
        const Vector2 gap = CurrentScreenPosition(point) - CurrentScreenPosition(*point.PointAcross(link));
        // With a radius of 0.316 the limit is about 0.1: a gap of (0.2, 0.2) gives 0.08 and
        // counts, while (0.3, 0.2) gives 0.13 and does not.
        if (gap.SqrMagnitude() <= radius * radius) connected = true;
    });
    return connected;
}

Ref<NavBrushComponent> NavManager::FindBrushAt(PickMode mode, const Vector3& levelPoint) const {
    // A point at depth 10 is looked up at 9.5.
    const Vector3 point = levelPoint.WithZ(levelPoint.z - kPickDepthSlack);
    // A character's own point wants the brush under it. The allowance for a finger, wide on a phone, would let a
    // reachable brush a tile away win; it serves only for a point that lies under none.
    if (mode == PickMode::Plain) {
        if (const Ref<NavBrushComponent> under = Solver.PickBrush(mode, point, 0)) return under;
    }
    const Ref<NavBrushComponent> brush = Solver.PickBrush(mode, point, PickRadius);
    if (!brush || mode != PickMode::Strict || !LevelController::get_Instance()) return brush;

    // `ProjectedPosition` is the stored position that picking compares with. If the brush has
    // since moved by 1.2, the square is 1.44 and the pick is dropped; a move of 0.8 gives 0.64 and
    // passes.
    const Vector3 drift = LevelController::WorldToLevel(brush->GetTransform().Position()) - brush->ProjectedPosition;
    if (drift.SqrMagnitude() > kStaleDistanceSquared) {
        Log::Warning(Format("Not picking {}, which since the last relink has moved by {}", brush, drift));
        return nullptr;
    }
    return brush;
}

void NavManager::FindBrushesNear(const Transform& frame, const Vector3& size,
                                 std::vector<Ref<NavBrushComponent>>& found) {
    // Lets callers ask before this component's own `Start` has run.
    EnsureBuilt();
    Solver.FindBrushesNear(frame, size, found);
}

// One badly placed walker must not keep the others from starting.
void NavManager::NotifyWalkers() {
    for (const auto& walker : Scene::FindObjectsOfType<Walker>()) {
        RunGuarded(*walker, "OnNavigationReady", [&] { walker->OnNavigationReady(); });
    }
}

void NavManager::NumberGroups() {
    int lastId = 0;
    for (const auto& group : Scene::FindObjectsOfType<NavGroup>()) {
        group->Id = ++lastId;
        // Inactive brushes are included, so they already carry their group's number when they are
        // switched on. Numbers start at 1, and brushes outside every group keep the `GroupId` they
        // had.
        const auto brushes = group->GetComponentsInChildren<NavBrushComponent>(Search::IncludeInactive);
        for (const auto& brush : brushes) brush->GroupId = group->Id;
        Log::Info(Format("Navigation group {} is {}, brushes: {}", group->Id, group, brushes.size()), group);
    }
}

void NavManager::OnDrawGizmos() {
    Graph.OnDrawGizmos();
    // The solver's links are drawn only at rest, as they may not match geometry that is moving.
    if (MoveCount == 0) Solver.OnDrawGizmos();
}

}  // namespace game
