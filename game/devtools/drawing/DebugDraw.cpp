/*
 * Collects timed primitives from static calls in the component that woke last, and shows them in
 * two ways. Gizmo primitives are drawn again in each `OnDrawGizmos`, which then drops the expired
 * ones. Game-view primitives are drawn once, in `Add`, on a line borrowed from a pool, and
 * `Update` drops them and frees their lines. `lastGizmoFrame_` tells `Update` whether gizmo passes
 * are running; if not, it expires the gizmos too.
 */
#include "game/devtools/drawing/DebugDraw.h"

#include <algorithm>

#include "engine/Scripting.h"
#include "engine/graphics/assets/Material.h"
#include "engine/graphics/renderers/LineRenderer.h"

namespace game {

using namespace engine;

namespace {

struct DrawingInstance {
    Ref<DebugDraw> Instance;
};

}  // namespace

void DebugDraw::Describe(TypeBuilder<DebugDraw>& type) {
    type.Base<Behaviour>();
    type.Field("LineMaterial", &DebugDraw::LineMaterial);
    type.State("Primitives", &DebugDraw::Primitives);
    type.State("LinePool", &DebugDraw::LinePool);
    type.Method("ExpireRendered", &DebugDraw::ExpireRendered);
    type.Method("DrawLine", &DebugDraw::DrawLine);
    type.Method("DrawRay", &DebugDraw::DrawRay);
    type.Method("DrawSphere", &DebugDraw::DrawSphere);
    type.Method("DrawCircle", &DebugDraw::DrawCircle);
}

Ref<DebugDraw> DebugDraw::get_Instance() { return Slot<DrawingInstance>().Instance; }

bool DebugDraw::IsDrawing() {
    // One that is switched off would collect primitives and never expire them.
    const Ref<DebugDraw> instance = get_Instance();
    return instance && Application::IsDebugBuild() && instance->IsActiveAndEnabled();
}

void DebugDraw::DrawLine(const Vector3& start, const Vector3& end, Color color, float duration) {
    if (IsDrawing()) Add(std::make_unique<DebugLine>(start, end, color), duration);
}

void DebugDraw::DrawRay(const Vector3& start, const Vector3& direction, Color color, float duration) {
    // The length of the direction counts: from (1, 0, 0) along (0, 2, 0) the line ends at (1, 2,
    // 0).
    DrawLine(start, start + direction, color, duration);
}

void DebugDraw::DrawSphere(const Vector3& center, Color color, float radius, float duration) {
    if (IsDrawing()) Add(std::make_unique<DebugSphere>(center, color, radius), duration);
}

void DebugDraw::DrawCircle(const Vector3& center, Color color, float radius, float duration) {
    if (!IsDrawing()) return;
    auto circle = std::make_unique<DebugSphere>(center, color, radius);
    // Must be set before `Add`, which reads it to decide whether to borrow a line.
    circle->ShowInGameView = true;
    Add(std::move(circle), duration);
}

void DebugDraw::Add(std::unique_ptr<DebugPrimitive> primitive, float duration) {
    // Tested again, because `Add` is public and can be called directly.
    if (!IsDrawing() || !primitive) return;
    DebugDraw& instance = *get_Instance();
    DebugPrimitive& added = *instance.Primitives.emplace_back(std::move(primitive));
    added.Duration = duration;
    if (!added.ShowInGameView) return;
    added.Line = instance.BorrowLine();
    // Needs `Line`, so it comes after the borrowing. The shape is not drawn again, so it faces the
    // camera as it stood at this moment.
    added.DrawInGameView();
}

Ref<LineRenderer> DebugDraw::BorrowLine() {
    // Being inactive marks a line as free; empty references are skipped.
    const auto free = std::find_if(LinePool.begin(), LinePool.end(),
                                   [](const Ref<GameObject>& line) { return line && !line->IsActiveSelf(); });
    const Ref<GameObject> line = free != LinePool.end() ? *free : CreatePooledLine();
    line->SetActive(true);
    return line->GetComponent<LineRenderer>();
}

Ref<GameObject> DebugDraw::CreatePooledLine() {
    const Ref<GameObject> line = Scene::Create(Format("DebugLine{}", LinePool.size()), GetTransform());
    line->AddComponent<LineRenderer>()->SetMaterial(LineMaterial);
    line->SetActive(false);
    LinePool.push_back(line);
    return line;
}

void DebugDraw::Awake() {
    Slot<DrawingInstance>().Instance = this;
    lastGizmoFrame_ = Time::FrameCount();  // or a later scene's first primitives would expire undrawn
}

// At frame 20, a last gizmo pass in frame 19 leaves the gizmos to the coming pass; one in frame 18
// means that a frame went by without a pass, so they expire here.
void DebugDraw::Update() {
    if (!Application::IsDebugBuild()) return;
    ExpireRendered();
    // The gizmo pass expires what it has drawn; where there was none, nobody else would.
    if (lastGizmoFrame_ < Time::FrameCount() - 1) ExpireGizmos();
}

void DebugDraw::OnDrawGizmos() {
    lastGizmoFrame_ = Time::FrameCount();
    for (const auto& primitive : Primitives) {
        if (!primitive->ShowInGameView) primitive->DrawGizmo();
    }
    // Comes after the drawing, so that a primitive with `kOneFrame` is seen once before it goes.
    ExpireGizmos();
}

void DebugDraw::ExpireRendered() {
    std::erase_if(Primitives, [](const auto& primitive) {
        if (!primitive->ShowInGameView || !primitive->HasExpired()) return false;
        // Switching the line off returns it to the pool; otherwise it would stay in view and
        // `BorrowLine` would not reuse it.
        if (primitive->Line) primitive->Line->GetGameObject().SetActive(false);
        return true;
    });
}

void DebugDraw::ExpireGizmos() {
    std::erase_if(Primitives,
                  [](const auto& primitive) { return !primitive->ShowInGameView && primitive->HasExpired(); });
}

}  // namespace game
