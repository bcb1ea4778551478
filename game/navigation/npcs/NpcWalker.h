#pragma once

#include <string_view>
#include <vector>

#include "game/navigation/brushes/LinkFlags.h"
#include "game/navigation/walkers/Walker.h"

namespace engine {
class Renderer;
}

namespace game {

class AnimationSoundGroup;
class PlayerCharacter;

enum class EyeMode { Blinking = 0, Open = 1, Closed = 2 };

enum class RouteMode {
    Tilted = 0,  ///< also round edges, onto walls and undersides
    Plain = 1,
};

/// A crab: a walker that patrols with no plan, going straight on, else round the only corner, else back. It waits
/// while the player is in its way.
class NpcWalker : public Walker {
public:
    static constexpr int FramesBetweenChoices = 6;

    static constexpr std::string_view kWaitClip = "Wait";
    static constexpr std::string_view kGestureClip = "Gesture";
    static constexpr std::string_view kAltGestureClip = "AltGesture";
    static constexpr std::string_view kAltIdleClip = "AltIdle";
    static constexpr std::string_view kOneShotClip = "OneShot";

    static void Describe(engine::TypeBuilder<NpcWalker>& type);

    int BlinkFrame = 0;  ///< -1 after a blink
    float BlinkTimer = 0;
    game::EyeMode EyeMode = game::EyeMode::Blinking;
    game::EyeMode PreviousEyeMode = game::EyeMode::Blinking;
    engine::Ref<engine::Renderer> EyeRenderer;  ///< its texture is a sheet of three by three frames
    game::RouteMode RouteMode = game::RouteMode::Tilted;
    int LastChooseFrame = 0;
    float RandomValue = 0;  ///< sets it apart from the others
    bool InView = true;     ///< out of view it stays where it is
    bool Held = false;
    bool AltIdle = false;  ///< stands in its other pose
    std::vector<engine::Ref<NavBrushComponent>> AvoidBrushes;
    std::vector<engine::Ref<NavBrushComponent>> HoldBrushes;  ///< arriving on one sets `Held`
    engine::Ref<NavBrushComponent> StartBrush;                ///< default: the brush under it
    engine::Ref<NavBrushComponent> FirstStepBrush;            ///< default: the way that it faces
    bool PlayOneShot = false;
    bool DeactivateWhenStanding = false;
    engine::Ref<PlayerCharacter> Player;
    engine::Ref<AnimationSoundGroup> SoundGroup;
    float HeadSmoothing = 0.2f;           ///< per frame
    float MaxLookAngle = 85;              ///< degrees
    float MaxHeadTilt = 20;               ///< degrees
    float LookDepthBlend = 0.25f;         ///< how much of the distance along the view counts when it looks
    engine::Ref<engine::Transform> Head;  ///< a bone whose -x points up and whose z points ahead
    engine::Quaternion LastHeadRotation{0, 0, 0, 0};
    engine::Ref<engine::Transform> GestureMixRoot;
    bool GestureTrigger = false;
    bool AlwaysGesture = false;
    float PauseStart = 0;  ///< 0: never paused
    float PauseDuration = 1;

    /// Goes back to the brush that it was leaving, and stays there until it is released.
    void Hold();
    void Release();
    void StopAndClearAltIdle();
    /// Waits for `PauseDuration`, as if the player were in its way.
    void Pause();
    void PlaceAt(engine::Ref<NavBrushComponent> brush);
    void StepTo(engine::Ref<NavBrushComponent> brush) { BeginStep(CurrentBrush, brush); }
    /// Starts over with its first step.
    void StepBetween();

    void TriggerGesture() { GestureTrigger = true; }
    void EnableAlwaysGesture() { AlwaysGesture = true; }
    void DisableAlwaysGesture() { AlwaysGesture = false; }
    void PlayOneShotAndDeactivate() { PlayOneShot = DeactivateWhenStanding = true; }
    void SetRouteModeTilted() { RouteMode = game::RouteMode::Tilted; }
    void SetRouteModePlain() { RouteMode = game::RouteMode::Plain; }
    void EnableHeadLook() { HeadLookEnabled = true; }
    void DisableHeadLook() { HeadLookEnabled = false; }
    void CloseEyes() { EyeMode = game::EyeMode::Closed; }
    void Blink() { EyeMode = game::EyeMode::Blinking; }

    engine::Ref<AnimationSoundGroup> get_SoundGroup() const { return SoundGroup; }
    LinkFlags get_RouteFlag() const;
    /// Where it would go from `brush`, arriving there along `direction`; null when it would stand.
    engine::Ref<NavBrushComponent> ChooseNextBrush(engine::Ref<NavBrushComponent> brush,
                                                   engine::Vector3 direction) const;
    bool IsAvoided(engine::Ref<NavBrushComponent> brush) const;

    void OnNavigationReady() override;
    engine::Ref<NavBrushComponent> GetUpcomingBrush() const override { return NextBrush; }
    void Stop() override;
    engine::Vector3 GetStripUp() override;
    engine::Vector3 GetStripAnchor() override;
    float GetStripWeight() override;

    void Awake() override;
    void Start() override;
    void Update() override;
    /// Late, so that no clip overwrites the turned head.
    void LateUpdate() override;

protected:
    void OnStepFinished() override;
    bool ShouldHalt() override;
    void UpdateHalted() override;
    void UpdateStanding() override;

private:
    // NpcWalker.cpp
    engine::Ref<NavBrushComponent> FindExit(NavBrushComponent& brush, engine::Vector3 direction, bool mayGoBack) const;
    engine::Vector3 ArrivalDirection() const;
    engine::Ref<NavBrushComponent> ChooseOnward();
    void StepOnOrStand(engine::Ref<NavBrushComponent> next);
    void Move();
    void Idle();
    engine::Vector3 IdlePosition() const;
    bool IsPlayerAt(engine::Ref<NavBrushComponent> brush) const;

    // NpcAnimation.cpp
    void PlayIdleClip();
    float TransferProgress() const;
    void UpdateEyes();
    void AdvanceBlink();
    void UpdateHeadLook();
    engine::Quaternion WantedHeadRotation() const;
    void UpdateGestures();
};

}  // namespace game
