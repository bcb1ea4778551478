#pragma once

#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace engine {
class LineRenderer;
}

namespace game {

/// Something that `DebugDraw` shows for a while: as a gizmo, or in the game's view on a borrowed line renderer.
class DebugPrimitive {
public:
    static void Describe(engine::TypeBuilder<DebugPrimitive>& type);

    DebugPrimitive();
    virtual ~DebugPrimitive() = default;

    float Duration = -1;  ///< seconds
    float StartTime;
    bool ShowInGameView = false;
    engine::Ref<engine::LineRenderer> Line;

    bool HasExpired() const;
    virtual void DrawGizmo() const {}
    virtual void DrawInGameView() const {}
};

/// A solid sphere as a gizmo; in the game's view, a circle that faces the camera.
class DebugSphere final : public DebugPrimitive {
public:
    DebugSphere(const engine::Vector3& center, engine::Color color, float radius)
        : Center(center), Radius(radius), Color(color) {}

    engine::Vector3 Center;
    float Radius;
    engine::Color Color;

    void DrawGizmo() const override;
    void DrawInGameView() const override;
};

/// A line, as a gizmo only.
class DebugLine final : public DebugPrimitive {
public:
    DebugLine(const engine::Vector3& start, const engine::Vector3& end, engine::Color color)
        : Start(start), End(end), Color(color) {}

    engine::Vector3 Start;
    engine::Vector3 End;
    engine::Color Color;

    void DrawGizmo() const override;
};

}  // namespace game
