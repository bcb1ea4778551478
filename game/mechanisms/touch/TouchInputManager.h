#pragma once

#include <map>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/math/Ray.h"
#include "engine/scene/Behaviour.h"
#include "game/mechanisms/touch/TouchRecord.h"

namespace engine {
class Animation;
class AnimationClip;
class Camera;
}  // namespace engine

namespace game {

class CameraController;
class TouchTarget;
class UIHitTester;

/// Tracks every finger, decides which target it belongs to and delivers its events. It sits on the main camera.
///
/// A new touch goes to the first of these that wants it: the debug menu's corner, the UI, the nearest target under the
/// finger (for a lone finger only), the camera.
class TouchInputManager : public engine::Behaviour {
public:
    static void Describe(engine::TypeBuilder<TouchInputManager>& type);

    static constexpr int MouseFingerId = 100;
    /// The layer of the colliders that take touches or hide what does.
    static constexpr std::string_view kPickLayerName = "Default";

    engine::Ref<CameraController> FallbackTarget;  ///< default: the one on this object
    float DragThreshold = 32;                      ///< pixels; becomes one world unit when `HitTester` is not set
    float HoldTime = 0.5f;                         ///< seconds; also the window for a further tap
    float SpeedFactor = 4;                         ///< drag thresholds per second
    std::map<int, std::shared_ptr<TouchRecord>> Touches;
    std::shared_ptr<TouchRecord> LastEnded;
    std::vector<engine::Ref<TouchTarget>> ScreenTargets;
    int PickLayer = 0;
    engine::Ref<UIHitTester> HitTester;
    engine::Ref<engine::Transform> Indicator;
    engine::Ref<engine::Animation> IndicatorAnimation;
    engine::Ref<engine::AnimationClip> IndicatorShowClip;
    engine::Ref<engine::AnimationClip> IndicatorHideClip;
    bool InputBlocked = false;
    engine::Vector3 IndicatorWorldPoint;
    bool IndicatorVisible = false;

    static int get_MouseFingerId() { return MouseFingerId; }
    bool get_InputBlocked() const { return InputBlocked; }
    bool get_IndicatorVisible() const { return IndicatorVisible; }
    engine::Vector3 get_IndicatorWorldPoint() const { return IndicatorWorldPoint; }

    /// A screen target competes for every touch without needing a collider.
    void RegisterScreenTarget(engine::Ref<TouchTarget> target);
    void CancelAllTouches();
    void BlockInput() { OnInputLocked(); }
    void UnblockInput() { OnInputUnlocked(); }
    /// Replays a recorded event. Throws when it begins a finger that is already down.
    void InjectRecord(const TouchRecord& recorded);

    /// The first object of one layer under a screen point.
    static engine::Ref<engine::GameObject> RaycastObject(engine::Ref<engine::Camera> camera, int layer, float x,
                                                         float y);
    static void LogError(bool failed);

    void Start() override;
    void Update() override;
    void LateUpdate() override;

private:
    using SharedTouch = std::shared_ptr<TouchRecord>;

    struct PickCandidate {
        engine::Ref<TouchTarget> Target;
        float Distance = 0;
    };

    void OnInputLocked();
    void OnInputUnlocked() { InputBlocked = false; }

    void ProcessInput();
    void ProcessMouse();
    void ProcessFinger(int fingerId, engine::TouchPhase phase, engine::Vector2 position);
    void PromoteDraggedTouches();
    bool HasBecomeDrag(const TouchRecord& touch) const;
    void ConfirmSingleTap();

    SharedTouch FindRecord(int fingerId) const;
    SharedTouch CreateRecord(int fingerId, engine::Vector2 position);
    void HandleTouchBegan(TouchRecord& touch);
    void HandleTouchMoved(const TouchRecord& touch);
    void HandleTouchEnded(SharedTouch touch);
    void CancelTouch(SharedTouch touch);
    void Retire(SharedTouch touch, void (TouchTarget::*farewell)(const TouchRecord&));
    void PromoteToDrag(TouchRecord& touch);
    void RecordForReplay(const TouchRecord& touch);

    void HandOtherFingerToFallback(const TouchRecord& newcomer);
    engine::Ref<engine::GameObject> FindOverlayTarget(const TouchRecord& touch) const;
    void ChooseWorldTarget(TouchRecord& touch);
    engine::Ref<engine::GameObject> Pick(const TouchRecord& touch, engine::Vector2 point);
    void AddRaycastCandidates(const TouchRecord& touch, const engine::Ray& ray,
                              std::vector<PickCandidate>& candidates) const;

    bool PlaceIndicator();

    std::vector<SharedTouch> promoting_;  ///< a copy of `Touches` to walk while targets may cancel them
};

}  // namespace game
