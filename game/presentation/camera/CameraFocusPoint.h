#pragma once

#include <string>
#include <string_view>

#include "engine/math/Color.h"
#include "game/mechanisms/touch/TouchTarget.h"
#include "game/presentation/camera/CameraZoom.h"

namespace game {

class CameraController;
class CameraFramingBox;
class PointMover;

/// A place that scripts and checkpoints can centre the view on. The framing box goes there too.
class CameraFocusPoint : public TouchTarget {
public:
    static void Describe(engine::TypeBuilder<CameraFocusPoint>& type);

    static constexpr std::string_view IconName = "CameraFocus";
    static constexpr float Distance = 30;  ///< from the point back to the camera

    CameraFocusPoint();

    engine::Ref<CameraFramingBox> FramingBox;  ///< default: the main camera's
    float MoveDuration = 2;                    ///< seconds
    CameraZoomMode FocusZoomLevel = CameraZoomMode::Locked;
    engine::Ref<CameraController> Controller;  ///< default: the one beside the box
    engine::Ref<engine::GameObject> Target;    ///< where the camera goes
    engine::Ref<PointMover> FramingMover;

    /// These end when the camera has arrived: at the mode's zoom-out limit, its rest and its zoom-in limit.
    engine::Routine Focus();
    engine::Routine FocusAtRest();
    engine::Routine FocusZoomedIn();
    /// The camera arrives with its next update.
    void FocusNow();
    /// Puts the camera and the box there behind the controller's back.
    void SnapCamera();
    void PlaceTarget();

    engine::Routine WaitForFramingMove();
    bool IsFramingBusy() const;

    void Awake() override { CreateTarget(); }
    void Start() override { Bind(); }
    void OnDrawGizmos() override;

private:
    using Move = void (CameraController::*)(engine::Vector3, float);

    void CreateTarget();
    void Bind();
    void BeginFocus(Move move, float duration);
    engine::Routine FocusAndWait(Move move);
};

/// Marks a place for the level's author.
class FocusAreaMarker : public engine::Behaviour {
public:
    static void Describe(engine::TypeBuilder<FocusAreaMarker>& type);

    engine::Color Color = engine::Color::Cyan();
    std::string IconName;  ///< empty: a small cube

    void OnDrawGizmos() override;
};

}  // namespace game
