#pragma once

#include <string_view>

#include "engine/scene/Behaviour.h"
#include "game/flow/sequences/ActionSequence.h"

namespace engine {
class Animation;
}

namespace game {

class NavBrushComponent;
class NavConnectionPoint;
class PlayerCharacter;
class TapToWalk;

enum class PassagePhase {
    Idle = 0,
    Entered = 1,
    CameOut = 2,
    Holding = 3,  ///< the passage shuts once the player has left the walkway
    Done = 4,     ///< until the player stops
};

/// One end of a door or hole: its walkway brush is joined to its partner's, wherever that is.
class PathConnector : public engine::Behaviour {
public:
    static constexpr std::string_view kOpenClip = "Open";
    static constexpr std::string_view kCloseClip = "Close";
    static constexpr std::string_view kOpenEvent = "DoorOpen";
    static constexpr std::string_view kCloseEvent = "DoorClose";
    static constexpr std::string_view kAltOpenEvent = "HatchOpen";
    static constexpr std::string_view kAltCloseEvent = "HatchClose";

    static void Describe(engine::TypeBuilder<PathConnector>& type);

    ActionSequence EnterSequence;  ///< runs when the player goes in here
    ActionSequence ExitSequence;   ///< runs when the player comes out here
    engine::Ref<PathConnector> Partner;
    engine::Ref<NavConnectionPoint> WalkPoint;    ///< joins the walkway to the level
    engine::Ref<NavConnectionPoint> PortalPoint;  ///< joins it to the partner's walkway
    engine::Ref<engine::Animation> Anim;
    bool StartsClosed = false;
    bool HoldAfterEnter = false;  ///< shut the passage behind the player
    bool HoldAfterExit = false;
    bool ExitEnabled = true;
    bool AltSounds = false;
    bool Muted = false;
    float BlockTime = 0.5f;  ///< seconds for which taps are refused once the player goes in
    bool IsOpen = false;
    bool IsClosed = false;
    engine::Ref<PlayerCharacter> Player;
    engine::Ref<TapToWalk> TapControl;
    bool Arriving = false;  ///< the player is coming from the partner
    bool StartMuted = true;
    float StartMuteTime = 3;  ///< seconds left
    PassagePhase Phase = PassagePhase::Idle;

    /// Whoever either of the two was paired with is left without a partner.
    void SetPartner(engine::Ref<PathConnector> connector);
    bool IsWalkwayUsable() const;
    bool IsPassageUsable() const;
    // Both ends at once.
    void ActivateBrushes();
    void DeactivateBrushes();
    // Only the look and the sound; `Update` keeps them in line with the passage.
    void Open(bool instant);
    void Close(bool instant);
    void OnPlayerEntered();

    void EnableExit() { ExitEnabled = true; }
    void DisableExit() { ExitEnabled = false; }
    void SetHoldAfterExit() { HoldAfterExit = true; }
    void Mute() { Muted = true; }
    void Unmute() { Muted = false; }

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDrawGizmos() override;

private:
    NavBrushComponent& Walkway() const;
    void Unpair();
    void PlaceWalkwayAnchor();
    void PlayClip(std::string_view clip, bool instant);
    void PostSound(std::string_view event, bool instant) const;
    void ShowPassageState();
    void FollowPlayer();
    void RunEnterSequence();
    void RunExitSequence();

    bool warnedOfMissingClip_ = false;
};

/// Pairs two connectors when the scene begins.
class PathConnectorBinder : public engine::Behaviour {
public:
    static void Describe(engine::TypeBuilder<PathConnectorBinder>& type);

    engine::Ref<PathConnector> First;
    engine::Ref<PathConnector> Second;
    bool ActivateOnStart = false;

    void Awake() override;
    void Start() override;
};

}  // namespace game
