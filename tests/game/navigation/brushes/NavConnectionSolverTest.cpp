/*
 * Checks which brushes the solver links, with which flags, and how links fare when brushes move,
 * vanish or are cut by boxes. The first tests go through the rules one by one in small levels. The
 * last one builds random levels and compares the solver with AllPairs, a plain restatement of the
 * rules. AllPairs keeps its own links from round to round, so its Solve calls have to follow the
 * level's relinks one for one.
 */
#include <algorithm>
#include <map>
#include <random>
#include <set>

#include "game/navigation/brushes/NavDisableBox.h"
#include "tests/game/navigation/Layout.h"

namespace {

using namespace engine;
using namespace game;
using test::kAlongView;
using test::Layout;

/// One unit to the right on screen.
const Vector3 kScreenRight = Vector3{1, 0, -1}.Normalized();

TEST(NavConnectionSolver, LinksTwoBrushesByTheRules) {
    // Doubled braces come out single, so the result is a NavBrushComponent with `fields` inside
    // its own pair of braces.
    const auto brush = [](const char* fields) { return Format("components: {{NavBrushComponent: {{{}}}}}", fields); };
    // The cases at 0.3 and 0.32 lie on either side of the limit, which is 0.1 for the squared
    // distance: 0.09 links and 0.1024 does not. Flags of 0 stand for no link at all.
    const struct {
        const char* what;
        const char* prefab;
        Vector3 at;
        std::string keys;
        int flags;
    } cases[] = {
        {"side by side", "Tile", {1, 0, 0}, "", 63},
        {"far behind the back edge", "Tile", Vector3{1, 0, 0} + kAlongView * 3, "", 63},
        {"far behind the front edge", "Tile", Vector3{-1, 0, 0} + kAlongView * 3, "", 0},
        {"0.3 apart on screen", "Tile", Vector3{1, 0, 0} + kScreenRight * 0.3f, "", 63},
        {"0.32 apart on screen", "Tile", Vector3{1, 0, 0} + kScreenRight * 0.32f, "", 0},
        {"one hiding the other", "Tile", kAlongView * 2, "", 0},
        {"upside down", "Tile", {1, 0, 0}, "rotation: [180, 0, 0]", 0},
        {"another point type", "Tile", {1, 0, 0}, brush("DefaultPointType: 2"), 0},
        {"another group", "Tile", {1, 0, 0}, "components: {NavGroup: {}}", 0},
        {"a carrier track", "Tile", {1, 0, 0}, brush("Kind: CarrierTrack"), 20},
        {"stairs", "Stairs", {0, 0.5f, 1}, "", 17},
        {"a ladder", "Ladder", {0, 0.5f, 0.5f}, "", 17},
        {"the face below an edge", "Face", {0, -0.5f, -0.5f}, "rotation: [-90, 0, 0]", 26},
        {"the back of that face", "Face", {0, -0.5f, -0.5f}, "rotation: [90, 0, 0]", 0},
    };
    for (const auto& c : cases) {
        Layout level;
        level.Add("A", "Tile", {});
        level.Add("B", c.prefab, c.at, c.keys);
        level.Begin();
        const NavConnection* link = level.Brush("A").GetConnectionTo(level.Brush("B"));
        EXPECT_EQ(link ? static_cast<int>(link->Flags) : 0, c.flags) << c.what;
    }
}

TEST(NavConnectionSolver, ABlockerPartsOnlyTheBrushesThatSeeEachOtherThroughIt) {
    Layout level;
    level.AddRow("A", {0, 0, 0}, {1, 0, 0}, 2);
    level.AddRow("B", {0, 0, 1}, {1, 0, 0}, 2);
    level.Add("Fence", "", {0, 0, 0.5f}, "components: {NavBlocker: {}}");
    // Only 0.005 from the middle of A1, this blocker is almost level with the tile's own position
    // and must part neither of its links.
    level.Add("Grazing", "", {1, 0, 0.005f}, "components: {NavBlocker: {}}");
    level.Begin();
    EXPECT_FALSE(level.Connected("A0", "B0"));
    EXPECT_TRUE(level.Connected("A1", "B1"));
    EXPECT_TRUE(level.Connected("A0", "A1"));
}

TEST(NavConnectionSolver, GrowsAFullPoolAndKeepsTransientLinksWhenAPermanentOneComesLate) {
    Layout level;
    // All West tiles share one spot and all East tiles the next, so 40 tiles already make 20 * 20
    // = 400 transient links.
    for (int i = 0; i < 20; ++i) {  // every west tile meets every east one
        level.Add(Format("West{}", i), "Tile", {0, 0, 0}, Layout::kMovable);
        level.Add(Format("East{}", i), "Tile", {1, 0, 0}, Layout::kMovable);
    }
    level.Add("Hole", "Tile", {-9, 0, 0},
              "children: [{name: North, components: {NavConnectionPoint: {Partner: West0/South}}}]");
    level.AddRow("Far", {8, 0, 8}, {1, 0, 0}, 2);
    level.Begin();
    EXPECT_TRUE(level.TakeError("permanent link"));
    EXPECT_EQ(level.Nav().Solver.TransientCount, 20 * 20 + 1);
    EXPECT_TRUE(level.Connected("Far0", "Far1"));
    EXPECT_EQ(level.Get<NavConnectionPoint>("Hole/North").Connections.size(), 1u);
}

TEST(NavConnectionSolver, CarriesOnAfterWrongContentAndDestroyedBrushes) {
    Layout level({-1, 0, 0});
    level.Add("A", "Tile", {},
              "children: [{name: Arm, children: [{name: Stray, components: {NavConnectionPoint: {}}}]}]");
    level.Add("B", "Tile", {1, 0, 0});
    // Thirty-three boxes are too many, which must be reported once and not for each box. They
    // stand at height 9, away from the walk.
    for (int i = 0; i < 33; ++i)
        level.Add(Format("Box{}", i), "", {0, 9, 0}, "components: {NavDisableBox: {Size: [1, 1, 1]}}");
    level.Begin();
    EXPECT_TRUE(level.TakeError("direct child of a brush"));
    EXPECT_EQ(level.CountLogged("disable boxes"), 1);

    Scene::DestroyImmediate(level.Find("B"));
    // The first relink meets links that led to the destroyed brush, the second runs on what the
    // first has left. The player must still be able to walk.
    level.Relink();
    level.Relink();
    EXPECT_TRUE(level.WalkByTap("A"));
}

TEST(NavConnectionSolver, ABrushNestedUnderAnotherKeepsItsPointsToItself) {
    Layout level;
    level.Add("A", "Tile", {}, "children: [{name: Inner, prefab: Tile, position: [5, 0, 0]}]");
    level.Add("Beside", "Tile", {6, 0, 0});
    level.Begin();
    EXPECT_TRUE(level.Connected("A/Inner", "Beside"));
    EXPECT_FALSE(level.Connected("A", "Beside"));
    // Inner has points of its own; counting them in as well would give A more than its four.
    EXPECT_EQ(level.Brush("A").get_Points().size(), 4u);
}

TEST(NavDisableBox, ALinkIsUsableOnlyWhileNoBoxCutsIt) {
    // B is static in the first round and movable in the second, so the boxes are tried on a
    // permanent link and on a transient one.
    for (const char* keys : {"", Layout::kMovable}) {
        Layout level({-1, 0, 0});
        level.Add("A", "Tile", {0, 0, 0});
        level.Add("B", "Tile", {1, 0, 0}, keys);
        level.Add("First", "", {1, 0, 0}, "components: {NavDisableBox: {Size: [0.5, 0.5, 0.5]}}");
        level.Add("Second", "", {1, 0, 0}, "components: {NavDisableBox: {Size: [0.5, 0.5, 0.5]}}");
        level.Begin();
        EXPECT_TRUE(level.Connected("Home", "A"));
        EXPECT_FALSE(level.Brush("B").Reachable);

        // Both boxes cut the link between A and B, so switching off one of them does not free it.
        level.Get<NavDisableBox>("Second").SwitchOff();
        level.Step();
        EXPECT_FALSE(level.Connected("A", "B"));
        level.Get<NavDisableBox>("First").SwitchOff();
        EXPECT_FALSE(level.Connected("A", "B")) << "not before the relink";
        level.Step();
        EXPECT_TRUE(level.Brush("B").Reachable);

        level.Get<NavDisableBox>("First").Switch();
        level.Step();
        // A shift of 0.3 is not looked at again. The next 0.02 brings the total to 0.32, which is
        // enough, so small moves add up.
        level.MoveBy("First", {0, 0.3f, 0});
        level.Step();
        EXPECT_FALSE(level.Connected("A", "B")) << "too small a move to look again";
        level.MoveBy("First", {0, 0.02f, 0});
        level.Step();
        EXPECT_TRUE(level.Connected("A", "B"));
    }
}

/// The rules applied to every pair of brushes, with none of the solver's sweeps, rectangles or pools.
class AllPairs {
public:
    using Point = const NavConnectionPoint*;
    using Links = std::map<std::pair<std::string, std::string>, int>;

    // Static pairs are solved once and their links stay; a call for the other pairs first drops
    // the transient links and makes them anew. Brushes are taken from near to far, because Joins
    // depends on the links made before. The stable sort starts from the last round's order, which
    // therefore decides between brushes of equal depth.
    void Solve(bool staticPairs) {
        std::erase_if(links_, [](const Link& link) { return !link.permanent; });
        std::ranges::stable_sort(brushes_, {}, [](const auto& brush) { return DepthStep(*brush); });
        for (auto a = brushes_.begin(); a != brushes_.end(); ++a) {
            for (auto b = a + 1; b != brushes_.end(); ++b) {
                // True for pairs of two static brushes when `staticPairs` is set, and for pairs
                // with at least one movable brush when it is not.
                if (((*a)->IsStatic && (*b)->IsStatic) == staticPairs) Pair(**a, **b);
            }
        }
    }

    // The key holds the two paths in order, so the comparison with Actual also covers which point
    // is the first end of a link.
    Links Expected() const {
        Links result;
        for (const Link& link : links_)
            result[{link.a->GetPath(), link.b->GetPath()}] = Flags(*link.a->Brush, *link.b->Brush);
        return result;
    }
    Links Actual() const {
        Links result;
        for (const auto& brush : brushes_) {
            brush->ForEachLink([&](NavConnectionPoint&, NavConnection& link) {
                result[{link.Ends[0]->GetPath(), link.Ends[1]->GetPath()}] = static_cast<int>(link.Flags);
            });
        }
        return result;
    }

private:
    struct Link {
        Point a, b;
        bool permanent;

        // Gives the point at the far end, or null if the link does not touch `end`; callers use it
        // as a test as well.
        Point Other(Point end) const { return end == a ? b : end == b ? a : nullptr; }
    };

    static Vector3 World(const Component& c) { return c.GetTransform().Position(); }
    static Vector3 Level(const Component& c) { return LevelController::WorldToLevel(World(c)); }
    // Depth in half units, smaller being nearer: (1, 0, 0) gives 2 and (0, 0.5, 0) gives -1.
    // Rounding keeps tiny errors from parting brushes of equal depth.
    static long DepthStep(const Component& c) { return std::lround(Vector3::Dot(World(c), kAlongView) * 2); }
    // The way from the middle of the brush to the point, as seen on screen.
    static Vector2 Direction(Point p) { return (Level(*p) - Level(*p->Brush)).XY().Normalized(); }
    // Negative when the upper side is turned to the viewer; a level brush gives about -0.58.
    static float Facing(const NavBrushComponent& brush) {
        return Vector3::Dot(brush.WorldUp(), kAlongView.Normalized());
    }
    static float Alignment(const Component& a, const Component& b) {
        return Vector3::Dot(a.GetTransform().Up(), b.GetTransform().Up());
    }

    static int Flags(const NavBrushComponent& a, const NavBrushComponent& b) {
        const std::set kinds{static_cast<int>(a.Kind), static_cast<int>(b.Kind)};
        // 0.643 is the cosine of 50 degrees. Brushes tilted further against each other get 26
        // whatever their kinds, so this comes before the kinds are looked at.
        if (Alignment(a, b) < 0.643f) return 26;
        return kinds.contains(3) ? 20 : kinds.contains(1) || kinds.contains(2) ? 17 : 63;
    }

    bool Joins(Point a, Point b) const {
        const NavBrushComponent &brushA = *a->Brush, &brushB = *b->Brush;
        if (a->Type != b->Type || (Level(*a) - Level(*b)).XY().SqrMagnitude() > 0.1f) return false;
        // An edge nearer to the viewer than the middle of its brush does not link to a point more
        // than 0.5 behind it, while a back edge may reach any depth. Stairs have no front edge in
        // this sense.
        const bool frontEdge = brushA.Kind != BrushKind::Stairs && Level(brushA).z - Level(*a).z > 0.1f;
        // -0.342 is the cosine of 110 degrees, the widest angle allowed between the two upper
        // sides.
        if ((frontEdge && Level(*b).z - Level(*a).z > 0.5f) || Alignment(brushA, brushB) < -0.342f) return false;
        const float facing = Vector2::Dot(Direction(a), Direction(b));
        // The way from the middle of A to that of B once the two points are brought together, so a
        // gap in depth does not count. For a level tile and the face below its edge it is (0,
        // -0.5, -0.5): against the tile's up (0, 1, 0) that is -0.5, against the face's (0, 0, -1)
        // it is 0.5. The signs differ and the two may join; seen from the back, the face gives
        // -0.5 too and is refused.
        const Vector3 l = (World(*a) - World(*b)) + (World(brushB) - World(brushA));
        const bool sameSign = (Vector3::Dot(l, brushA.WorldUp()) >= 0) == (Vector3::Dot(l, brushB.WorldUp()) >= 0);
        // Points that lead the same way, within 10 degrees, mean overlapping brushes and never
        // join. Nearly opposite ones, beyond 160 degrees, join without regard to the signs.
        if (facing > 0.985f || (facing > -0.94f && sameSign)) return false;
        // An earlier link from `a` to a point more than 0.5 nearer than `b` hides `b`, unless the
        // brush there is turned away from the viewer.
        return std::ranges::none_of(links_, [&](const Link& link) {
            const Point other = link.Other(a);
            return other && Level(*other).z < Level(*b).z - 0.5f && Facing(*other->Brush) < 0.1f;
        });
    }

    // Makes at most one link for a pair: the first two points that join end the search, so the
    // order of the points matters.
    void Pair(const NavBrushComponent& a, const NavBrushComponent& b) {
        if (!a.GetGameObject().IsActiveSelf() || !b.GetGameObject().IsActiveSelf()) return;
        // Different groups keep brushes apart only if one of the two is static; two movable
        // brushes may link across groups.
        if (a.GroupId != b.GroupId && (a.IsStatic || b.IsStatic)) return;
        for (const auto& p : a.Points) {
            for (const auto& q : b.Points) {
                if (!Joins(p.Get(), q.Get())) continue;
                const bool foot = Vector3::Dot(p->GetTransform().LocalPosition(), a.GetTransform().Up()) < 0;
                if (a.Kind == BrushKind::Stairs && foot && Facing(a) > -0.3f) {
                    // The foot of stairs that are not turned clearly to the viewer takes over the
                    // point it meets. Transient links from there to anything but stairs give way,
                    // and permanent ones stay.
                    std::erase_if(links_, [&](const Link& link) {
                        const Point other = link.Other(q.Get());
                        return other && !link.permanent && other->Brush->Kind != BrushKind::Stairs;
                    });
                }
                links_.push_back({p.Get(), q.Get(), a.IsStatic && b.IsStatic});
                return;
            }
        }
    }

    // Collected on construction, so an AllPairs has to be made after Begin. Brushes switched off
    // later stay in the list and are skipped in Pair.
    std::vector<Ref<NavBrushComponent>> brushes_ = Scene::FindObjectsOfType<NavBrushComponent>();
    std::vector<Link> links_;
};

TEST(NavConnectionSolver, AgreesWithAllPairsOnRandomLayouts) {
    constexpr int kBrushes = 70;
    // Face is listed twice to make level brushes twice as likely as each other shape.
    const struct {
        const char* prefab;
        Vector3 offset;  ///< from the cell, before the turn about y
        int pitch;
    } shapes[] = {{"Face", {}, 0},
                  {"Face", {}, 0},
                  {"Face", {0, -0.5f, -0.5f}, -90},
                  {"Face", {0, -1, 0}, 180},
                  {"Stairs", {0, 0.5f, 0}, 0},
                  {"Ladder", {0, 0.5f, 0.5f}, 0}};

    for (unsigned seed = 1; seed <= 8; ++seed) {
        SCOPED_TRACE(seed);
        std::mt19937 random(seed);
        // The remainder is used and not a standard distribution, whose results differ between
        // libraries, so a seed gives the same level everywhere.
        const auto below = [&](unsigned limit) { return static_cast<int>(random() % limit); };
        const auto cell = [&](unsigned size) {
            return Vector3{float(below(size)), float(below(size)), float(below(size))};
        };

        Layout level({-9, 0, 9});
        for (int i = 0; i < kBrushes; ++i) {
            const auto& shape = shapes[below(std::size(shapes))];
            const int yaw = 90 * below(4);
            // Rotation leaves small errors. Doubling the offset, rounding it and halving it again
            // puts each brush exactly on a multiple of 0.5.
            const Vector3 halves = Quaternion::Euler(0, float(yaw), 0) * shape.offset * 2;
            const Vector3 at = cell(3) + Vector3{std::round(halves.x), std::round(halves.y), std::round(halves.z)} / 2;
            // below(8) / 7 is 1 once in eight and 0 otherwise, so other groups and point types
            // stay rare. The values in braces are drawn from left to right, which keeps a seed's
            // level fixed.
            const std::string fields = FormatList("IsStatic: {}, GroupId: {}, DefaultPointType: {}",
                                                  {below(2) == 0, below(8) / 7, below(8) / 7});
            level.Add(
                Format("B{}", i), shape.prefab, at,
                Format("rotation: [{}, {}, 0], components: {{NavBrushComponent: {{{}}}}}", shape.pitch, yaw, fields));
        }
        level.Begin();

        AllPairs rules;
        // Begin has linked the static pairs already, and a relink leaves them alone, so the rules
        // solve them once, ahead of the rounds.
        rules.Solve(true);
        for (int round = 0; round < 3; ++round) {
            // Matches Begin in round 0 and the Relink at the end of the previous round after that.
            rules.Solve(false);
            // Guards against levels so sparse that the comparison would prove little.
            ASSERT_GT(rules.Expected().size(), 20u);
            ASSERT_EQ(rules.Actual(), rules.Expected()) << "round " << round;
            for (int i = 0; i < kBrushes; ++i) {
                NavBrushComponent& brush = level.Brush(Format("B{}", i));
                if (brush.IsStatic) continue;
                // Each axis moves by -1, 0 or 1, so brushes stay on the grid and keep meeting one
                // another.
                brush.GetTransform().Translate(cell(3) - Vector3::One(), Space::World);
                // One in ten is switched off, and a later round can bring it back.
                brush.GetGameObject().SetActive(below(10) != 0);
            }
            level.Relink();
        }
    }
}

}  // namespace
