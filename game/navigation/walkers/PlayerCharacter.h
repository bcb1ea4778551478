#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/navigation/walkers/Walker.h"

namespace game {

struct NavPathRequest;

/// The lamplighter: the walker that follows the paths which `TapToWalk` finds. It takes a new path only between steps,
/// and checks each step again before making it, since the level may have moved since the search.
class PlayerCharacter : public Walker {
public:
    static void Describe(engine::TypeBuilder<PlayerCharacter>& type);

    using BrushList = std::vector<engine::Ref<NavBrushComponent>>;

    /// The footsteps' event is told for how many seconds the player has been on the move.
    static constexpr std::string_view kMovementEvent = "PlayerStep";
    static constexpr std::string_view kMovementParameter = "MoveTime";

    PlayerCharacter();

    std::shared_ptr<NavPathRequest> PendingRequest;
    BrushList Path;     ///< start first; empty when there is none
    int PathIndex = 0;  ///< where in `Path` the step starts
    int NextIndex = 0;  ///< and where it leads
    engine::Ref<engine::GameObject> Model;
    engine::Ref<engine::Transform> LookAtPoint;  ///< what others look at; half a unit above the feet
    std::vector<engine::Ref<Walker>> AllWalkers;
    bool VariantA = false;  ///< weary: the spring has nearly run down
    float VariantAStepsPerSecond = 2;
    bool VariantB = false;     ///< the lantern is held aloft
    float HeadMaxAngle = 135;  ///< degrees
    float HeadBlend = 0.2f;    ///< per frame
    bool HideHeadAttachment = false;
    float MoveStartTime = 0;
    engine::Vector3 StripAnchor;
    bool PathPending = false;
    bool SequenceStart = false;
    bool SequenceActive = false;  ///< the clips of `Sequence` have replaced walking, for good
    bool SequenceLoopLast = false;
    engine::Matrix4x4 HeadBind;  ///< the attachment's pose in the head's space
    int SoundFrameCounter = 0;
    engine::Vector3 HeadAxis;
    engine::Ref<engine::Transform> Head;  ///< a bone whose -x points up and whose z points ahead
    engine::Ref<engine::Transform> HeadAttachment;
    engine::Quaternion LastHeadRotation{0, 0, 0, 0};
    int SequenceIndex = 0;
    std::vector<std::string> Sequence;
    engine::Ref<Walker> RideTarget;

    // Paths.
    /// The request is taken once it is done and the player is between steps.
    void SetPath(std::shared_ptr<NavPathRequest> request);
    /// Ends the path on the brush that the player is heading to, where the next one will start.
    void TrimPathAfterTarget();
    /// Stands on the brush that the step started from.
    void StopAtCurrent();
    void StopWalking() { Stop(); }
    /// Walks out of the door that the player stands in.
    void EnterPortal();
    int get_PathIndex() const { return PathIndex; }
    int get_NextIndex() const { return NextIndex; }
    static bool IsPortalBrush(engine::Ref<NavBrushComponent> brush);
    /// One that the geometry has shrunk to a point; paths pass over it.
    static bool IsCollapsedBrush(engine::Ref<NavBrushComponent> brush);

    // Placing.
    void PlaceAt(engine::Vector3 point);
    void PlaceOnBrush(engine::Ref<NavBrushComponent> brush);
    void PlaceAtScreenPoint(float x, float y);
    void SetRotation(engine::Quaternion rotation) { GetTransform().SetRotation(rotation); }
    void FaceDirection(engine::Vector3 direction);

    // Acting, for level scripts.
    void PlayClipA();
    void PlayClipVariantA();
    void EnableVariantA() { VariantA = true; }
    void DisableVariantA() { VariantA = false; }
    void EnableVariantB() { VariantB = true; }
    void DisableVariantB() { VariantB = false; }
    void SetSequenceTwo();
    void SetSequenceLoop();
    void StartSequence() { SequenceStart = SequenceActive = true; }
    void HideAttachment() { HideHeadAttachment = true; }
    void ShowAttachment() { HideHeadAttachment = false; }

    void LogCurrentBrush() const;
    void LogPath(const std::string& prefix) const;
    static std::string PathToString(const BrushList& path);

    bool StandOn(engine::Ref<NavBrushComponent> brush, engine::Vector3 facing) override;
    bool BeginStep(engine::Ref<NavBrushComponent> from, engine::Ref<NavBrushComponent> to) override;
    engine::Ref<NavBrushComponent> GetUpcomingBrush() const override { return NextBrush; }
    void Stop() override;
    void UpdateState() override;
    engine::Vector3 GetStripAnchor() override;
    float GetStripWeight() override;

    void Start() override;
    void Update() override { DebugClickToPlace(); }
    /// Late, so that the player keeps up with a moving deck and no clip overwrites the turned head.
    void LateUpdate() override { UpdateAnimation(); }
    void OnDrawGizmos() override { DrawStepGizmos(); }

protected:
    void OnStepFinished() override;
    bool ShouldHalt() override { return FindRideTarget(); }
    void OnHaltBegin() override { BeginRide(); }
    void OnHaltEnd() override { RideTarget = nullptr; }
    void UpdateHalted() override;
    void UpdateClipRequest() override;
    void UpdateStanding() override;
    void UpdateStandingKind1() override;
    bool MindsGuardedMechanisms() const override { return true; }

private:
    struct Gaze {
        engine::Vector3 point;
        float lag = 1;  ///< 0: the head turns at once
    };

    // PlayerCharacter.cpp
    void StandOnBrushAt(const engine::Vector3& levelPoint);
    void DebugClickToPlace();
    bool TakePendingPath(bool dropFirst);
    bool StartsHere(const BrushList& path) const;
    void StartPath(const BrushList& path, bool dropFirst);
    void ClearPath();
    void SkipCollapsedBrushes();
    void StepOrStand(engine::Ref<NavBrushComponent> from, engine::Ref<NavBrushComponent> to);
    void WalkThroughPartner(const NavBrushComponent& brush);
    void RelinkIfUnreachable();
    bool FindRideTarget();
    bool IsInTheWay(const Walker& other) const;
    void BeginRide();

    // PlayerAnimation.cpp
    void BindModel();
    void UpdateAnimation();
    void UpdateSequence();
    void ChooseAnimationSet();
    void ChooseState();
    bool ReactToWalkerInFront();
    bool HasLookTarget() const { return HeadLookEnabled && LookTarget; }
    Gaze ChooseGaze() const;
    void UpdateHeadLook();
    void PlaceHeadAttachment();
    void UpdateMovementSound();
};

}  // namespace game
