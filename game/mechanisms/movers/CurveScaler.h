#pragma once

#include <vector>

#include "engine/scene/Behaviour.h"

namespace game {

class SceneAnchor;

/// Grows or shrinks an object between the local scales of two others, along the scene's easing curve.
class CurveScaler : public engine::Behaviour {
public:
    static void Describe(engine::TypeBuilder<CurveScaler>& type);

    engine::Ref<engine::Transform> FromScale;
    engine::Ref<engine::Transform> ToScale;
    engine::Ref<SceneAnchor> Anchor;
    float Duration = 1;
    engine::Ref<engine::Transform> Target;  ///< default: this object
    bool ReportsMoves = true;

    bool Growing = false;
    bool Shrinking = false;
    float MoveStartTime = 0;

    // A command takes over from one that is still running.
    void StartGrow();
    void StartShrink();
    void Shrink() { StartShrink(); }
    void ResetScale();
    engine::Vector3 ScaleAt(bool grow, float progress) const;

    void Awake() override;
    void Update() override;
    void OnDrawGizmos() override;

private:
    void Begin(bool grow);
};

/// Has a group grow with a curve scaler in a ripple, the nearest first.
class StaggeredCurveScaler : public engine::Behaviour {
public:
    static void Describe(engine::TypeBuilder<StaggeredCurveScaler>& type);

    engine::Ref<CurveScaler> Driver;
    std::vector<engine::Ref<engine::Transform>> Objects;
    float DelayPerUnit = 0.2f;  ///< seconds for each unit of distance from the driver
    bool CopyStartScale = true;

    std::vector<float> StartTimes;
    std::vector<float> Distances;
    bool Growing = false;
    bool Shrinking = false;
    bool Active = false;

    void StartGrow();

    void Start() override;
    void Update() override;
};

}  // namespace game
