#pragma once

#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/scene/Behaviour.h"
#include "game/navigation/brushes/NavConnectionPoint.h"

namespace game {

class PathConnector;

enum class BrushKind {
    Plain = 0,
    Stairs = 1,
    Ladder = 2,
    CarrierTrack = 3,  ///< only a carrier can step on or off
    Scripted = 4,      ///< set by a script; links as a plain brush does
};

/// A walkable tile. It links to other brushes wherever its connection points meet theirs on screen.
class NavBrushComponent : public engine::Behaviour {
public:
    static constexpr float MinRectWidth = 1.5f;

    static void Describe(engine::TypeBuilder<NavBrushComponent>& type);

    int DefaultPointType = PointType::kWalkway;
    BrushKind Kind = BrushKind::Plain;
    engine::Vector3 Up{0, 1, 0};                   ///< local; the surface's normal
    engine::Ref<engine::GameObject> LinkedObject;  ///< a walker on this brush is drawn at that object's depth
    bool LinkedIsBrush = false;                    ///< then only while the two brushes are connected
    bool Open = true;                              ///< can be tapped
    bool PickFromBehind = false;                   ///< can be tapped while it faces away
    engine::Ref<engine::Transform> Anchor;         ///< the surface point; by default the brush's own transform
    bool UseAnchor = false;
    int GroupId = 0;
    bool IsStatic = false;  ///< never moves and is never switched off: its links to other such brushes are made once
    bool Blocked = false;   ///< nobody steps onto it
    engine::Rect ScreenRect;
    engine::Vector3 ProjectedPosition;  ///< level space
    bool Reachable = false;             ///< from where the player stood at the last relink
    std::vector<engine::Ref<NavConnectionPoint>> Points;
    engine::Vector3 LastPosition;
    engine::Quaternion LastRotation{0, 0, 0, 0};  ///< equal to no rotation, so the first projection always runs

    const std::vector<engine::Ref<NavConnectionPoint>>& get_Points() const { return Points; }
    bool get_Reachable() const { return Reachable; }
    void set_Reachable(bool reachable) { Reachable = reachable; }
    engine::Vector3 get_ProjectedPosition() const { return ProjectedPosition; }
    engine::Rect get_ScreenRect() const { return ScreenRect; }
    engine::Vector3 get_Position() const;
    engine::Vector3 GetSurfacePoint() const;
    engine::Vector3 WorldUp() const { return GetTransform().TransformDirection(Up); }

    /// False until navigation is built; `Points` is empty until then.
    bool IsInitialized() const { return initialized_; }
    void Init();
    void EnsureReady();
    void ApplyDefaultPointType();
    /// Does nothing unless the brush itself has moved or turned.
    void UpdateProjection();
    /// Projects the points too.
    engine::Rect ComputeScreenRect(const engine::Vector3& position);
    void SetKind4() { Kind = BrushKind::Scripted; }

    /// True for a portal brush, which routes may start or end on but never pass through.
    bool HasPartneredPoint() const;
    // These go by the links of the last relink, usable or not.
    bool IsConnectedTo(engine::Ref<NavBrushComponent> brush) const { return GetConnectionTo(brush) != nullptr; }
    NavConnection* GetConnectionTo(engine::Ref<NavBrushComponent> brush) const;
    engine::Ref<NavConnectionPoint> GetPointTowards(engine::Ref<NavBrushComponent> brush) const;
    engine::Ref<PathConnector> GetParentConnector() const;

    /// Calls `visit(point, link)` for every link, point by point.
    template <class Visit>
    void ForEachLink(Visit&& visit) const {
        for (const auto& point : Points) {
            for (const auto& link : point->Connections) visit(*point, *link);
        }
    }

    void Start() override { EnsureReady(); }
    void OnDrawGizmos() override;
    void OnDrawGizmosSelected();
    /// The colour that stands for a point type, faint while the brush is switched off.
    engine::Color GizmoColor(int pointType) const;

private:
    struct Exit {
        engine::Ref<NavConnectionPoint> point;
        NavConnection* link = nullptr;
    };

    engine::Vector3 AnchorPosition() const;
    Exit FindExit(engine::Ref<NavBrushComponent> towards) const;
    void ProjectPoint(NavConnectionPoint& point, const engine::Vector3& centre) const;
    void DrawLinkedObject() const;

    bool initialized_ = false;
};

}  // namespace game
