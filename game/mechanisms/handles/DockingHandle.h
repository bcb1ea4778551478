#pragma once

#include "game/mechanisms/handles/DragHandle.h"

namespace game {

class NavBrushComponent;
class PlayerCharacter;

/// A place where one docking piece can be put down.
class DockPoint : public engine::Behaviour {
public:
    static void Describe(engine::TypeBuilder<DockPoint>& type);

    bool Occupied = false;
};

/// A piece that the finger lifts toward the camera, carries anywhere, and drops on a free dock.
class DockingHandle : public DragHandle {
public:
    static void Describe(engine::TypeBuilder<DockingHandle>& type);

    engine::Ref<engine::GameObject> Indicator;  ///< shown from the grab until it docks
    engine::Ref<DockPoint> CurrentDock;         ///< the scene may name the one that it starts on

    float Depth = 0;  ///< its distance from the camera when docked
    engine::Vector3 Target;
    std::vector<engine::Ref<DockPoint>> DockPoints;
    std::vector<engine::Ref<NavBrushComponent>> OwnBrushes;
    engine::Ref<PlayerCharacter> Player;
    bool Usable = false;

    /// Standing on it or about to.
    bool IsPlayerOnIt() const;

    engine::Ref<engine::GameObject> GetMovingObject() const override { return GetGameObject(); }
    void BeginDrag(const engine::Vector3& screenPoint) override;
    void Drag(const engine::Vector3& screenPoint, const engine::Vector3& screenDelta) override;
    void EndDrag() override;

    void Start() override;
    void Update() override;

private:
    void DockIfInReach();
};

}  // namespace game
