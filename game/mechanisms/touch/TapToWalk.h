#pragma once

#include <memory>
#include <vector>

#include "game/mechanisms/touch/TouchTarget.h"

namespace engine {
class Camera;
}

namespace game {

class NavBrushComponent;
class NavManager;
struct NavPathRequest;
class PlayerCharacter;
class TapMarker;

/// Turns a tap on a brush into a path search, and hands the path to the player on the same object.
class TapToWalk : public TouchTarget {
public:
    static void Describe(engine::TypeBuilder<TapToWalk>& type);

    engine::Ref<NavManager> Manager;
    std::shared_ptr<NavPathRequest> Request;  ///< reused for every walk
    engine::Ref<engine::Camera> ViewCamera;   ///< the one that taps are seen through
    engine::Ref<TapMarker> Marker;
    int PathStarted = 0;   ///< 1 in the frame in which the player was handed a path
    bool Waiting = false;  ///< for the search to come back with a path
    engine::Ref<NavBrushComponent> TappedBrush;
    int WalkEnabled = 1;  ///< taps walk only while this is 1
    engine::Ref<NavBrushComponent> TargetBrush;
    float TapTime = 0;
    bool RetryPending = false;
    float BlockStart = 0;
    float BlockDuration = 0.5f;

    int get_PathStarted() const { return PathStarted; }
    int get_WalkEnabled() const { return WalkEnabled; }
    void set_WalkEnabled(int enabled) { WalkEnabled = enabled; }
    engine::Ref<NavBrushComponent> get_TargetBrush() const { return TargetBrush; }

    /// Whether a tap may start a walk; warns when a block or a door is the reason that it may not.
    bool CanWalkNow() const;
    /// Does not ask `CanWalkNow`. It is dropped while the last search is unfinished.
    void WalkTo(engine::Ref<NavBrushComponent> brush);
    void ShowMarker(engine::Ref<NavBrushComponent> brush);
    /// Drops the search and the marker; the player keeps the path that it has.
    void CancelWalk();
    void Stop();
    /// Refuses taps for that many seconds.
    void BlockFor(float seconds);
    bool IsBlocked() const;
    float TimeSinceTap() const;
    /// Restores the touch flags.
    void Reset();

    static bool IsPortalBrush(engine::Ref<NavBrushComponent> brush);
    /// Extends a path that ends in a door to the other side of it.
    static void AppendPartnerBrush(engine::Ref<NavBrushComponent> brush,
                                   std::vector<engine::Ref<NavBrushComponent>>& path);

    bool get_ShowsTouchIndicator() override { return false; }
    bool CanAcceptTouch(const TouchRecord& touch) override;
    float GetPickDistance(const TouchRecord& touch, const engine::Ray& ray) override;
    void OnTouchEnded(const TouchRecord& touch) override;
    void OnTap(const TouchRecord& touch) override;

    void Start() override;
    void Update() override;

private:
    PlayerCharacter& Player() const;
    NavPathRequest& StartedRequest() const;
    engine::Ref<NavBrushComponent> FindBrushUnder(const TouchRecord& touch) const;
    void HandOverPath();
    void RetryFailedSearch();
};

}  // namespace game
