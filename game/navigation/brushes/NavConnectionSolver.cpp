/*
 * Decides which brushes are connected as seen from the current view, and answers picks and box
 * searches over the same depth-sorted list. `Init` must come first; it finds the brushes, blockers
 * and boxes and fills a pool of link records. `Solve` then drops the transient links, projects and
 * sorts the brushes, pairs them from near to far and finally lets the disable boxes cut. Its first
 * run pairs static brushes with each other only, so links by view to moving brushes need a second
 * run. The pool holds permanent links first, then transient ones, then free records.
 */
#include "game/navigation/brushes/NavConnectionSolver.h"

#include <algorithm>

#include "engine/Scripting.h"
#include "engine/graphics/Gizmos.h"
#include "game/devtools/drawing/DebugDraw.h"
#include "game/flow/level/LevelController.h"
#include "game/navigation/NavGeometry.h"
#include "game/navigation/brushes/BrushPicker.h"
#include "game/navigation/brushes/NavBarriers.h"
#include "game/navigation/brushes/NavBrushComponent.h"
#include "game/navigation/brushes/NavDisableBox.h"
#include "game/navigation/brushes/RectUtil.h"

namespace game {

using namespace engine;

namespace {

// Sets only the starting size of the pool, 800 records for 100 brushes; `TakeRecord` adds more
// when they run out.
constexpr std::size_t kLinksPerBrush = 8;
constexpr std::size_t kCutMaskBits = 32;
constexpr float kDepthStepsPerUnit = 10;

constexpr float kJoinDistanceSquared = 0.1f;
constexpr float kSameDepthTolerance = 0.5f;
constexpr float kCos10 = 0.9848077f;
constexpr float kCos50 = 0.64278764f;
constexpr float kCos110 = -0.34202012f;
constexpr float kCos160 = -0.9396926f;

// Limits on the dot product of a surface's normal with the view direction.
constexpr float kTurnedAway = 0.1f;
// The view direction leads away from the viewer, so a surface that faces the viewer has a negative
// product.
constexpr float kFacingViewer = -0.3f;

// Uses the up axes of the transforms, not the `Up` normals that `WorldUp` returns.
float UpAlignment(const NavConnectionPoint& a, const NavConnectionPoint& b) {
    return Vector3::Dot(a.Brush->GetTransform().Up(), b.Brush->GetTransform().Up());
}

bool IsWellInFront(const NavConnectionPoint& near, const NavConnectionPoint& far) {
    // With the near point at z = 3, a far point at 3.6 counts as behind it, while one at 3.4
    // counts as level with it.
    return near.ProjectedPosition.z < far.ProjectedPosition.z - kSameDepthTolerance;
}

/// Whether two surfaces that meet at an angle show a walker the same side: both inside the corner, or both outside.
bool MeetOnSameSide(const NavConnectionPoint& a, const NavConnectionPoint& b) {
    // The way from centre to centre with the gap between the two points taken out, since points
    // that meet on screen may be far apart in depth. For a floor that runs along x into a wall
    // rising at its end, this is (0.5, 0.5, 0). The floor's normal (0, 1, 0) gives 0.5 and a wall
    // normal of (-1, 0, 0) gives -0.5, so they match; a wall facing the other way gives 0.5 and is
    // refused.
    const Vector3 across = (a.GetTransform().Position() - b.GetTransform().Position()) +
                           (b.Brush->GetTransform().Position() - a.Brush->GetTransform().Position());
    return Mathf::Sign(Vector3::Dot(across, a.Brush->WorldUp())) !=
           Mathf::Sign(Vector3::Dot(across, b.Brush->WorldUp()));
}

/// Whether `a` already joins a visible surface that covers `b`.
bool HasNearerLink(const NavConnectionPoint& a, const NavConnectionPoint& b) {
    return std::ranges::any_of(a.Connections, [&](const auto& link) {
        const Ref<NavConnectionPoint> other = a.PointAcross(*link);
        return other && other->Brush && IsWellInFront(*other, b) &&
               Vector3::Dot(other->Brush->WorldUp(), ViewDirection()) < kTurnedAway;
    });
}

void ReportPointsWithoutBrush() {
    // Has to run after the brushes' `Init`, which is what makes the points look up their brush.
    for (const auto& point : Scene::FindObjectsOfType<NavConnectionPoint>()) {
        if (!point->Brush) Log::Error("A connection point must be a direct child of a brush", point);
    }
}

}  // namespace

void NavBrushDepthEntry::Describe(TypeBuilder<NavBrushDepthEntry>& type) {
    type.State("Depth", &NavBrushDepthEntry::Depth);
    type.State("Brush", &NavBrushDepthEntry::Brush);
    type.State("Paired", &NavBrushDepthEntry::Paired);
}

void NavConnectionSolver::Describe(TypeBuilder<NavConnectionSolver>& type) {
    type.State("Pool", &NavConnectionSolver::Pool);
    type.State("PermanentCount", &NavConnectionSolver::PermanentCount);
    type.State("TransientCount", &NavConnectionSolver::TransientCount);
    type.State("Brushes", &NavConnectionSolver::Brushes);
    type.State("Entries", &NavConnectionSolver::Entries);
    type.State("DynamicEntries", &NavConnectionSolver::DynamicEntries);
    type.State("Blockers", &NavConnectionSolver::Blockers);
    type.State("Boxes", &NavConnectionSolver::Boxes);
    type.State("Solved", &NavConnectionSolver::Solved);
    type.State("DynamicPairTests", &NavConnectionSolver::DynamicPairTests);
    type.State("StaticPairTests", &NavConnectionSolver::StaticPairTests);
}

// The brushes are initialized before anything reads their points. The projection at the end fills
// and sorts the entries, so that picks and searches have depths and rectangles before the first
// `Solve`.
void NavConnectionSolver::Init() {
    initialized_ = true;
    Brushes = Scene::FindObjectsOfType<NavBrushComponent>();
    for (const auto& brush : Brushes) {
        brush->Init();
        Entries.emplace_back().Brush = brush;
    }
    ReportPointsWithoutBrush();
    Blockers = Scene::FindObjectsOfType<NavBlocker>();
    GatherBoxes();

    Pool.resize(Brushes.size() * kLinksPerBrush);
    std::ranges::generate(Pool, std::make_shared<NavConnection>);
    Solved = false;
    ProjectBrushes();
}

void NavConnectionSolver::GatherBoxes() {
    Boxes = Scene::FindObjectsOfType<NavDisableBox>();
    // Bits repeat after 32 boxes: the boxes at index 0 and index 32 both get bit 1.
    for (std::size_t i = 0; i < Boxes.size(); ++i) Boxes[i]->set_Bit(1u << (i % kCutMaskBits));
    if (Boxes.size() > kCutMaskBits) {
        Log::Warning(Format("More than {} disable boxes: some will undo each other's cuts", kCutMaskBits),
                     Boxes[kCutMaskBits]);
    }
}

void NavConnectionSolver::Solve() {
    DynamicPairTests = 0;
    StaticPairTests = 0;
    // Old transient links go first, because `HasNearerLink` would otherwise refuse pairs on the
    // strength of links from the previous view.
    ReleaseConnections();
    ProjectBrushes();

    // Marks the first moving brush that has not had its turn. With the order static 0, moving 1,
    // static 2, moving 3, brush 2 tries only brush 3, since brush 1 has already tried brush 2.
    std::size_t dynamicStart = 0;
    for (std::size_t i = 0; i < Entries.size(); ++i) {
        while (dynamicStart < DynamicEntries.size() && Entries[DynamicEntries[dynamicStart]].Paired) ++dynamicStart;
        PairBrush(i, dynamicStart, !Solved);
    }
    Solved = true;
    // Cuts come last because they act on links that must already exist.
    ApplyCuts();
}

void NavConnectionSolver::ReleaseConnections() {
    // Permanent links fill the front of the pool and are left untouched, cut masks included. With
    // 3 permanent and 2 transient links, this frees the records at 3 and 4.
    for (int i = PermanentCount; i < PermanentCount + TransientCount; ++i) {
        NavConnection& link = *At(Pool, i);
        Disconnect(link);
        link.CutMask = 0;
        link.Flags = LinkFlags::None;
    }
    TransientCount = 0;
}

void NavConnectionSolver::ProjectBrushes() {
    // Destroyed brushes must leave the list before the loop below dereferences each entry.
    std::erase_if(Entries, [](const NavBrushDepthEntry& entry) { return !entry.Brush; });
    for (NavBrushDepthEntry& entry : Entries) {
        NavBrushComponent& brush = *entry.Brush;
        brush.UpdateProjection();
        entry.Depth = brush.ProjectedPosition.z;
        entry.ScreenRect = brush.ScreenRect;
        entry.Paired = false;
    }
    SortEntries();

    // These are positions in `Entries`, so they have to be collected again after each sort.
    DynamicEntries.clear();
    for (std::size_t i = 0; i < Entries.size(); ++i) {
        if (!Entries[i].Brush->IsStatic) DynamicEntries.push_back(i);
    }
}

int NavConnectionSolver::CompareDepth(const NavBrushDepthEntry& x, const NavBrushDepthEntry& y) {
    // Small differences count as equal: 2.04 against 2.0 gives 0.4, which becomes 0. Such equality
    // does not carry along a chain, as several small steps add up to a real one, so this is no
    // valid ordering for `std::sort`.
    return Mathf::ToInt((x.Depth - y.Depth) * kDepthStepsPerUnit);
}

// An insertion sort: stable, sound with any comparison, in place, and quick on a list that was sorted last time.
void NavConnectionSolver::SortEntries() {
    for (std::size_t i = 1; i < Entries.size(); ++i) {
        // A copy, because the shifting below overwrites this slot.
        const NavBrushDepthEntry entry = Entries[i];
        std::size_t place = i;
        for (; place > 0 && CompareDepth(entry, Entries[place - 1]) < 0; --place) Entries[place] = Entries[place - 1];
        Entries[place] = entry;
    }
}

// Each pair is tried once, from its nearer brush: static pairs in the first solve, all other pairs in the later ones.
void NavConnectionSolver::PairBrush(std::size_t index, std::size_t dynamicStart, bool firstSolve) {
    // Set even for a brush that is skipped below, so that `Solve` can move past it in the list of
    // moving brushes.
    Entries[index].Paired = true;
    NavBrushComponent& brush = *Entries[index].Brush;
    if (!brush.GetGameObject().IsActiveSelf() || (firstSolve && !brush.IsStatic)) return;

    if (firstSolve) {
        for (std::size_t k = index + 1; k < Entries.size(); ++k) {
            if (!Entries[k].Brush->IsStatic) continue;
            ++StaticPairTests;
            TryPairBrushes(brush, Entries[k]);
        }
    } else if (brush.IsStatic) {
        // Static partners are left out because those links were made in the first solve and still
        // stand.
        for (std::size_t k = dynamicStart; k < DynamicEntries.size(); ++k) {
            ++StaticPairTests;
            TryPairBrushes(brush, Entries[DynamicEntries[k]]);
        }
    } else {
        for (std::size_t k = index + 1; k < Entries.size(); ++k) {
            ++DynamicPairTests;
            TryPairBrushes(brush, Entries[k]);
        }
    }
    // Partner links ignore the view, so they are made apart from the pair tests and regardless of
    // what those found.
    LinkPartners(brush, firstSolve);
}

void NavConnectionSolver::TryPairBrushes(NavBrushComponent& a, const NavBrushDepthEntry& other) {
    // The cheapest test comes first, as it rejects pairs that are apart on screen before any
    // blocker is asked.
    if (!RectUtil::Overlaps(a.ScreenRect, other.ScreenRect)) return;
    NavBrushComponent& b = *other.Brush;
    if (&a == &b || !b.GetGameObject().IsActiveSelf()) return;
    // Brushes of different groups may link only if both can move; one static brush is enough to
    // keep them apart.
    if (a.GroupId != b.GroupId && (a.IsStatic || b.IsStatic)) return;
    for (const auto& blocker : Blockers) {
        if (blocker && blocker->BlocksSegment(a, b)) return;
    }
    LinkFirstMatch(a, b);
}

// Makes at most one link for the two brushes. The first pair of points that fits wins, so the
// order of the points matters when several would do. Points with a partner are passed over here.
void NavConnectionSolver::LinkFirstMatch(NavBrushComponent& a, NavBrushComponent& b) {
    for (const auto& pointA : a.Points) {
        if (pointA->Partner) continue;
        for (const auto& pointB : b.Points) {
            if (!CanConnect(*pointA, *pointB)) continue;
            DropRivalLinks(*pointA, *pointB);
            Connect(*pointA, *pointB);
            return;
        }
    }
}

// Each of two partners makes a link of its own.
void NavConnectionSolver::LinkPartners(NavBrushComponent& brush, bool firstSolve) {
    for (const auto& point : brush.Points) {
        if (!point->Partner || !point->Partner->Brush) continue;
        // Links between two static brushes survive relinks, so making them again would add
        // duplicates with each solve.
        const bool madeAlready = !firstSolve && brush.IsStatic && point->Partner->Brush->IsStatic;
        if (!madeAlready) Connect(*point, *point->Partner);
    }
}

// `a` must be the point on the nearer brush, since the depth rule and the search for a covering
// link are applied to its side only. The caller has to rule out a partner of `a` itself.
bool NavConnectionSolver::CanConnect(const NavConnectionPoint& a, const NavConnectionPoint& b) {
    if (b.Partner || a.Type != b.Type) return false;
    if ((a.ProjectedPosition.XY() - b.ProjectedPosition.XY()).SqrMagnitude() > kJoinDistanceSquared) return false;
    if (a.DepthRule && IsWellInFront(a, b)) return false;
    // Refuses surfaces whose up axes are more than 110 degrees apart.
    if (UpAlignment(a, b) < kCos110) return false;

    // Flat neighbours point at each other and give about -1. A value near 1 means that both edges
    // face the same way on screen, as when one brush lies over the other, and is refused.
    const float facing = Vector2::Dot(a.ProjectedDirection, b.ProjectedDirection);
    if (facing > kCos10) return false;
    // Anything between the two limits is a corner and needs the side test: (1, 0) and (0, 1) give
    // 0. Flat joints skip it, because their products with the normals are close to zero and the
    // signs would mean nothing.
    if (facing > kCos160 && !MeetOnSameSide(a, b)) return false;
    return !HasNearerLink(a, b);
}

// The foot of a flight whose slope is turned from the viewer hides whatever else `b` had joined.
void NavConnectionSolver::DropRivalLinks(const NavConnectionPoint& a, NavConnectionPoint& b) {
    const NavBrushComponent& stairs = *a.Brush;
    if (stairs.Kind != BrushKind::Stairs) return;
    if (Vector3::Dot(a.GetTransform().LocalPosition(), stairs.GetTransform().Up()) >= 0) return;
    // A flight that clearly faces the viewer, at -0.3 or below, hides nothing behind its foot.
    if (Vector3::Dot(stairs.WorldUp(), ViewDirection()) <= kFacingViewer) return;

    // `Disconnect` erases the link from this very list, so the index advances only when a link
    // stays. Permanent links are spared because no later solve would make them again.
    for (std::size_t i = 0; i < b.Connections.size();) {
        NavConnection& link = *b.Connections[i];
        if (!link.Permanent && b.BrushAcross(link)->Kind != BrushKind::Stairs) {
            Disconnect(link);
        } else {
            ++i;
        }
    }
}

// The order sets the priority. An edge of more than 50 degrees is a round edge even on stairs or a
// ladder, and so closed to the player and to carriers; a carrier track next to stairs is for
// carriers only.
LinkFlags NavConnectionSolver::ConnectionFlags(const NavConnectionPoint& a, const NavConnectionPoint& b) {
    const auto eitherIs = [&](BrushKind kind) { return a.Brush->Kind == kind || b.Brush->Kind == kind; };
    if (UpAlignment(a, b) < kCos50) return LinkFlags::RoundEdge;
    if (eitherIs(BrushKind::CarrierTrack)) return LinkFlags::CarrierOnly;
    if (eitherIs(BrushKind::Stairs) || eitherIs(BrushKind::Ladder)) return LinkFlags::OnFoot;
    return LinkFlags::Plain;
}

NavConnection& NavConnectionSolver::Connect(NavConnectionPoint& a, NavConnectionPoint& b) {
    // Permanent only if neither brush can move, as the link then holds for all later solves.
    const bool permanent = a.Brush->IsStatic && b.Brush->IsStatic;
    if (permanent && TransientCount > 0) {
        Log::Error(Format("A permanent link was made after transient ones, between {} and {}", a, b), a);
    }
    // The whole record is overwritten below, so a reused one starts with an empty cut mask. The
    // pool and both points share ownership of it.
    const std::shared_ptr<NavConnection>& link = TakeRecord(permanent);
    *link = {.Ends = {a, b}, .Flags = ConnectionFlags(a, b), .Permanent = permanent, .InUse = true};
    a.Connections.push_back(link);
    b.Connections.push_back(link);
    return *link;
}

// Returns a reference into the pool, which is good only until the pool grows again.
const std::shared_ptr<NavConnection>& NavConnectionSolver::TakeRecord(bool permanent) {
    const int used = PermanentCount + TransientCount;
    if (used == Count(Pool)) Pool.push_back(std::make_shared<NavConnection>());
    if (!permanent) {
        ++TransientCount;
        return At(Pool, used);
    }
    // With 3 permanent and 2 transient links, records 3 and 5 trade places: the new permanent link
    // takes 3, and the transient links now occupy 4 and 5.
    std::swap(At(Pool, PermanentCount), At(Pool, used));  // a transient link in the way moves to the end of its run
    return At(Pool, PermanentCount++);
}

// The record stays where it is in the pool, merely marked as not in use, until the next release of
// the transient links. Calling this twice does no harm, as there is nothing left to erase.
void NavConnectionSolver::Disconnect(NavConnection& link) {
    link.InUse = false;
    for (const auto& end : link.Ends) {
        if (end) std::erase_if(end->Connections, [&](const auto& held) { return held.get() == &link; });
    }
}

void NavConnectionSolver::ApplyCuts() {
    for (const auto& box : Boxes) {
        if (box) box->ApplyCut();
    }
}

Ref<NavBrushComponent> NavConnectionSolver::PickBrush(PickMode mode, const Vector3& point, float radius) const {
    BrushPicker picker(mode, point.XY());
    if (Entries.empty()) Log::Info("There are no brushes to pick from");
    for (const NavBrushDepthEntry& entry : Entries) {
        // Skips brushes destroyed since the last projection and those nearer than the point: at z
        // = 5, a brush at depth 4 is not offered. The rectangles also date from that projection.
        if (entry.Brush && entry.Depth >= point.z && RectUtil::Grown(entry.ScreenRect, radius).Contains(point.XY())) {
            picker.Consider(*entry.Brush);
        }
    }
    return picker.Result();
}

// The entries are in order only to within a tolerance that can add up, so a bisection could miss some.
void NavConnectionSolver::FindBrushesNear(const Transform& frame, const Vector3& size,
                                          std::vector<Ref<NavBrushComponent>>& found) const {
    found.clear();
    const float depth = LevelController::WorldToLevel(frame.Position()).z;
    // The full diagonal, twice the distance from the centre to a corner, serves as a coarse limit
    // on depth before the exact test. A box of 2 by 2 by 2 gives about 3.46, while the exact test
    // allows 1 along each axis of the frame.
    const float reach = size.Magnitude();
    for (const NavBrushDepthEntry& entry : Entries) {
        if (Mathf::Abs(entry.Depth - depth) >= reach || !entry.Brush) continue;
        const Vector3 offset = Vector3::Abs(frame.InverseTransformPoint(entry.Brush->GetTransform().Position()));
        if (offset.x <= size.x / 2 && offset.y <= size.y / 2 && offset.z <= size.z / 2) found.push_back(entry.Brush);
    }
}

void NavConnectionSolver::ExplainPair(NavConnectionPoint& a, NavConnectionPoint& b) {
    constexpr float kCalloutDistance = 3;
    constexpr float kCalloutSeconds = 10;

    const NavConnection* link = a.FindConnectionTo(b);
    if (link && link->InUse) {
        Log::Info(Format("Points {} and {} are linked", a, b));
        return;
    }
    const bool aIsNearer = a.ProjectedPosition.z < b.ProjectedPosition.z;
    const NavConnectionPoint& near = aIsNearer ? a : b;
    const NavConnectionPoint& far = aIsNearer ? b : a;
    // The points are put in depth order because `CanConnect` expects the nearer one first. It
    // judges the points alone, so groups, blockers and rectangles have no part in this answer.
    const bool possible = CanConnect(near, far);
    Log::Info(Format("Points {} and {} {}", a, b, possible ? "are not linked, but could be" : "cannot be linked"));

    const Vector3 from = near.get_WorldPosition();
    const Vector3 to = far.get_WorldPosition();
    // The tip is moved at right angles to both the joining line and the view, so the two lines
    // form a V that is seen from its flat side.
    const Vector3 callout =
        (from + to) / 2 + Vector3::Cross(to - from, ViewDirection()).Normalized() * kCalloutDistance;
    const Color color = possible ? Color::Green() : Color::Red();
    DebugDraw::DrawLine(from, callout, color, kCalloutSeconds);
    DebugDraw::DrawLine(to, callout, color, kCalloutSeconds);
}

void NavConnectionSolver::OnDrawGizmos() const {
    for (int i = 0; i < PermanentCount + TransientCount; ++i) {
        const NavConnection& link = *At(Pool, i);
        // Links dropped during a solve keep their place among the transient ones, and an end may
        // have been destroyed since.
        if (!link.InUse || !link.Ends[0] || !link.Ends[1]) continue;
        Gizmos::SetColor(link.Allows(LinkFlags::Walk) ? Color::Green() : Color::Yellow());
        Gizmos::DrawLine(link.Ends[0]->get_WorldPosition(), link.Ends[1]->get_WorldPosition());
    }
}

}  // namespace game
