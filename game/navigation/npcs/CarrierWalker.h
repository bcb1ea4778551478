#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/navigation/walkers/Walker.h"

namespace engine {
class ParticleSystem;
class Renderer;
}  // namespace engine

namespace game {

class CarrierZone;
class PlayerCharacter;
class SceneAnchor;

/// A tortoise: a walker with brushes on its back. While it is held it steps to whichever neighbour brings it closest to
/// `TargetPoint` on screen, and the level relinks where it stops. It never turns, except with the ground it is on.
class CarrierWalker : public Walker {
public:
    static constexpr std::string_view kIdleClipA = "IdleA";  ///< also while the player is aboard
    static constexpr std::string_view kIdleClipB = "IdleB";
    static constexpr std::string_view kIdleClipC = "IdleC";
    static constexpr std::string_view kIdleClipD = "IdleD";
    static constexpr std::string_view kNeutralClip = "Neutral";
    static constexpr std::string_view kRareClip = "Rare";
    static constexpr std::string_view kMoveEvent = "TortoiseMove";

    static void Describe(engine::TypeBuilder<CarrierWalker>& type);

    engine::Ref<SceneAnchor> Anchor;  ///< its curve shapes each step
    engine::Ref<engine::ParticleSystem> StepParticles;
    engine::Ref<engine::Transform> Indicator;  ///< turned to point the way in some zones
    engine::Ref<CarrierZone> CurrentZone;
    engine::Ref<engine::Renderer> Highlight;
    bool IsHeld = false;
    std::string StepSoundEvent;
    bool CheckRiders = false;
    std::vector<engine::Ref<Walker>> AllWalkers;
    engine::Vector3 TargetPoint;  ///< level space; its depth does not matter
    std::vector<engine::Ref<NavBrushComponent>> CarriedBrushes;
    engine::Ref<PlayerCharacter> Player;
    float TurnBlend = 0;  ///< of the indicator, from rest at 0
    bool TurnAtRest = true;
    engine::Quaternion RelativeRotation;  ///< its heading in the frame of its current brush
    bool Updated = false;                 ///< in this frame
    std::vector<engine::Ref<engine::AnimationState>> IdleStates;
    std::vector<engine::Ref<engine::Transform>> MixingBones;  ///< what the rare clip moves
    float IdleTimer = 0;
    bool PendingNeutral = false;
    engine::Ref<Walker> BlockingWalker;  ///< who stood on the brush that it last wanted

    /// How far apart the ends of a link may have drifted for any carrier to cross it.
    static float CarrierConnectRadius();
    static void UseTightConnectRadius();
    static void ResetConnectRadius();

    void set_TargetPoint(const engine::Vector3& levelPoint) { TargetPoint = levelPoint; }
    engine::Ref<Walker> get_BlockingWalker() const { return BlockingWalker; }
    /// Has the level relinked.
    void PlaceOn(engine::Ref<NavBrushComponent> brush, engine::Quaternion rotation);
    void PlaceWithRotation(engine::Ref<NavBrushComponent> brush, engine::Quaternion rotation);
    void Halt() { Stop(); }
    void ShowHighlight();
    void HideHighlight();
    void ApplyStanding() { UpdateStanding(); }
    /// Always true unless `CheckRiders` is set.
    bool HasRiderCarrier() const;
    bool IsPlayerAboard();
    /// Another walker that stands on the brush or steps to or from it; null when there is none.
    engine::Ref<Walker> FindWalkerOn(engine::Ref<NavBrushComponent> brush) const;

    bool StandOn(engine::Ref<NavBrushComponent> brush, engine::Vector3 facing) override;
    bool BeginStep(engine::Ref<NavBrushComponent> from, engine::Ref<NavBrushComponent> to) override;
    /// Lets go, and falls back to the brush that it was leaving.
    void Stop() override;

    void Start() override;
    void Update() override;
    void LateUpdate() override { Updated = false; }

protected:
    void OnStepFinished() override;
    void UpdateStanding() override;
    void UpdateWalking() override;

private:
    static void RefreshRiders(const CarrierWalker& carrier);

    void StandOnBrushBelow();
    void FindPlayer();
    bool Carries(engine::Ref<NavBrushComponent> brush) const;
    void Refresh();
    void StepTowardTarget();
    void Arrive();
    void MoveAlongStep();
    void KeepHeadingOn(const NavBrushComponent& brush);
    void TurnWithBrush();

    void UpdateIndicator();
    void UpdateIdle();
    std::string_view DrawIdleClip() const;
    void PlayRareIdle();
};

}  // namespace game
