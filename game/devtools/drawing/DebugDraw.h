#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "game/devtools/drawing/DebugPrimitives.h"

namespace engine {
class Material;
}

namespace game {

/// Timed drawing for developers. The calls do nothing, and allocate nothing, unless this is a debug run and one of
/// these components has woken. Durations are in seconds.
class DebugDraw : public engine::Behaviour {
public:
    /// As a duration: shown once.
    static constexpr float kOneFrame = -1;

    static void Describe(engine::TypeBuilder<DebugDraw>& type);
    static engine::Ref<DebugDraw> get_Instance();
    static bool IsDrawing();

    static void DrawLine(const engine::Vector3& start, const engine::Vector3& end, engine::Color color, float duration);
    static void DrawRay(const engine::Vector3& start, const engine::Vector3& direction, engine::Color color,
                        float duration);
    static void DrawSphere(const engine::Vector3& center, engine::Color color, float radius, float duration);
    /// In the game's view rather than as a gizmo.
    static void DrawCircle(const engine::Vector3& center, engine::Color color, float radius, float duration);
    static void Add(std::unique_ptr<DebugPrimitive> primitive, float duration);

    engine::Ref<engine::Material> LineMaterial;
    std::vector<std::unique_ptr<DebugPrimitive>> Primitives;
    std::vector<engine::Ref<engine::GameObject>> LinePool;  ///< an inactive one is free

    void ExpireRendered();

    void Awake() override;
    void Update() override;
    void OnDrawGizmos() override;

private:
    engine::Ref<engine::LineRenderer> BorrowLine();
    engine::Ref<engine::GameObject> CreatePooledLine();
    void ExpireGizmos();

    int lastGizmoFrame_ = 0;
};

}  // namespace game
