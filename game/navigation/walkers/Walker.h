#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Behaviour.h"
#include "game/navigation/brushes/LinkFlags.h"
#include "game/navigation/walkers/WalkerState.h"

namespace engine {
class Animation;
class AnimationState;
enum class PlayMode;
}  // namespace engine

namespace game {

class CharacterMeshStrip;
class NavBrushComponent;
class NavConnectionPoint;

/// A clip for a walker to play once, in place of whatever it is doing.
struct WalkerClipRequest {
    static void Describe(engine::TypeBuilder<WalkerClipRequest>& type);

    bool Active = false;  ///< it has yet to be started
    std::string Clip;
    bool FreePlacement = false;  ///< the walker is not held on its brush meanwhile
    bool CrossFade = false;
    bool NoHeadLook = false;
    engine::Ref<engine::Transform> Anchor;  ///< where the mesh strip lies meanwhile
};

/// The base of every character that walks on brushes. It either stands on one (`CurrentBrush` is `NextBrush`, and
/// there is no `ExitPoint`) or steps from one to the next. Each frame a subclass sets `State` from `ChooseStepState`
/// and calls `UpdateState`; when a step is over, its `OnStepFinished` says where to go next.
///
/// Two joined brushes may lie at very different depths, so the walker follows them on screen and slides along the view
/// to wherever it is drawn in front of both.
class Walker : public engine::Behaviour {
public:
    static void Describe(engine::TypeBuilder<Walker>& type);

    float StepProgress = 0;  ///< 0 on the current brush, 1 on the next
    engine::Ref<NavBrushComponent> CurrentBrush;
    engine::Ref<NavConnectionPoint> ExitPoint;   ///< of `CurrentBrush`
    engine::Ref<NavConnectionPoint> EntryPoint;  ///< of `NextBrush`; while standing, the point behind the walker
    engine::Ref<NavBrushComponent> NextBrush;
    float StepsPerSecond = 5;
    engine::Vector3 Facing;
    float ClipStepsPerSecond = 3;  ///< the pace of the walking clip at speed 1
    float TurnRate = 20;           ///< per second
    engine::Ref<CharacterMeshStrip> MeshStrip;
    ClimbDirection ClimbSide = ClimbDirection::Down;
    WalkerState State = WalkerState::None;
    WalkerState PreviousState = WalkerState::None;
    engine::Ref<engine::Animation> Animation;
    float AnimationSpeed = 1;       ///< of the ladder, transfer and requested clips
    float Kind1AnimationSpeed = 1;  ///< of the stairs clips
    bool HeadLookEnabled = true;
    engine::Ref<engine::Transform> LookTarget;
    bool SkipGuardedRadius = false;  ///< never ask for the closer fit when boarding a mechanism
    std::string IdleSuffix;          ///< chooses a set of clips
    WalkerClipRequest ClipRequest;
    bool AllowsTransferSteps = false;
    LinkFlags ConnectionMask = kPlayerMask;  ///< what a link must carry for this walker to use it
    float DisplayDepthOffset = 0.1f;
    int ConnectedFrame = 0;
    bool ConnectedCache = false;

    virtual engine::Ref<NavBrushComponent> get_CurrentBrush() const { return CurrentBrush; }
    virtual engine::Ref<NavConnectionPoint> get_ExitPoint() const { return ExitPoint; }
    virtual engine::Ref<NavConnectionPoint> get_EntryPoint() const { return EntryPoint; }
    virtual engine::Ref<NavBrushComponent> get_NextBrush() const { return NextBrush; }
    virtual float get_StepProgress() const { return StepProgress; }
    /// Where a new path would start.
    virtual engine::Ref<NavBrushComponent> GetUpcomingBrush() const { return {}; }
    /// The nearer of the step's two brushes.
    engine::Ref<NavBrushComponent> get_StandingBrush() const { return StepProgress < 0.5f ? CurrentBrush : NextBrush; }
    engine::Vector3 get_Up() const { return GetTransform().Up(); }
    WalkerState get_State() const { return State; }
    void set_State(WalkerState state) { State = state; }
    bool get_IsTransferStep() const;
    bool get_IsKind1State() const;
    bool get_IsKind2State() const;

    // Standing and stepping. These change the brushes and points only, and answer whether the step is connected.
    virtual void OnNavigationReady() {}
    virtual bool StandOn(engine::Ref<NavBrushComponent> brush, engine::Vector3 facing);
    bool StandAtPoint(engine::Ref<NavBrushComponent> brush, engine::Ref<NavConnectionPoint> point);
    virtual void StandFacing(engine::Vector3 direction) { StandOn(CurrentBrush, direction); }
    /// Throws when the two are not linked.
    virtual bool BeginStep(engine::Ref<NavBrushComponent> from, engine::Ref<NavBrushComponent> to);
    virtual void Stop() {}
    void AddUsableBit();
    void RequestClip(std::string_view clip, bool freePlacement, bool crossFade, bool noHeadLook,
                     engine::Ref<engine::Transform> anchor);

    WalkerState ChooseStepState(engine::Ref<NavBrushComponent> from, engine::Ref<NavBrushComponent> to);
    static WalkerState StandStateFor(engine::Ref<NavBrushComponent> brush);
    /// Runs the handler of `State`.
    virtual void UpdateState();

    /// Whether the step's two brushes still meet; moving geometry can part them in any frame. Tested once a frame.
    bool get_IsStepConnected();
    bool CheckStepConnected();
    /// Whether the brush is part of a mechanism that holds still while the player is on it.
    static bool IsOnGuardedMechanism(engine::Ref<NavBrushComponent> brush);

    // Placement.
    engine::Vector3 GetStepPosition(float progress);
    engine::Quaternion GetStepRotation(float progress);
    /// Slides `point` along the view onto the nearer of two parallel planes, through `a` and through `b`.
    static engine::Vector3 ViewCorrectedPosition(engine::Vector3 point, engine::Vector3 a, engine::Vector3 b,
                                                 engine::Vector3 normal);
    /// Slides `point` along the view to the depth of half a unit below `reference`.
    static engine::Vector3 MatchViewDepth(engine::Vector3 point, engine::Vector3 reference);
    /// Whether whoever is on the brush is drawn at the depth of its linked object.
    static bool UsesLinkedObject(engine::Ref<NavBrushComponent> brush);
    /// `point` at the depth of the brush's linked object where `UsesLinkedObject` holds, and unchanged otherwise.
    static engine::Vector3 AtLinkedDepth(engine::Vector3 point, engine::Ref<NavBrushComponent> brush);
    /// Standing on `to` and looking at `from`.
    engine::Vector3 GetFacingDirection(engine::Ref<NavBrushComponent> from, engine::Ref<NavBrushComponent> to) const;
    engine::Quaternion GetFacingRotation(engine::Ref<NavBrushComponent> from, engine::Ref<NavBrushComponent> to) const;

    // The patch on the ground below the walker.
    engine::Ref<CharacterMeshStrip> get_MeshStrip() const { return MeshStrip; }
    void set_MeshStrip(engine::Ref<CharacterMeshStrip> strip) { MeshStrip = strip; }
    virtual engine::Vector3 GetStripUp() { return get_Up(); }
    virtual engine::Vector3 GetStripAnchor();
    virtual float GetStripWeight();
    /// A walker need not have one.
    void UpdateMeshStrip();

    void HideRenderers() { SetRenderersEnabled(false); }
    void ShowRenderers() { SetRenderersEnabled(true); }
    void ClearLookTarget();
    void DrawStepGizmos();

protected:
    virtual void OnStepFinished() {}
    virtual bool ShouldHalt() { return false; }
    virtual void OnHaltBegin() {}
    virtual void OnHaltEnd() {}

    virtual void UpdateStanding() {}
    virtual void UpdateStandingKind1();
    virtual void UpdateStandingKind2();
    virtual void UpdateWalking();
    virtual void UpdateHalted();
    virtual void UpdateClipRequest();

    /// Whether it takes extra care when it steps onto a guarded mechanism, as the player does.
    virtual bool MindsGuardedMechanisms() const { return false; }

    /// Whether a step between the two is open right now.
    static bool AreConnected(engine::Ref<NavBrushComponent> from, engine::Ref<NavBrushComponent> to);
    static bool AreBothPortals(const NavBrushComponent& a, const NavBrushComponent& b);
    /// A walker that has been switched off keeps its brushes, but is in nobody's way.
    bool IsOtherLiveWalker(engine::Ref<Walker> walker) const;
    bool IsCloseInFront(const Walker& other, float rangeSquared) const;
    /// For a head bone, whose -x points up and whose z points ahead.
    static engine::Quaternion HeadRotation(engine::Vector3 look, engine::Vector3 up);

    /// Throws when the walker has no such clip.
    engine::AnimationState& ClipState(std::string_view clip) const;
    /// `prefix` followed by `IdleSuffix`; good until the next call.
    std::string_view SuffixedClip(std::string_view prefix);
    /// Turns towards the side by which a door's brush joins the level.
    void FaceOutOfPortal(const NavBrushComponent& brush);
    void PlaceOnCurrentBrush();
    /// The same, at the depth of the brush's linked object where that is in use.
    void PlaceAtLinkedDepth();

private:
    // Walker.cpp
    WalkerState ChooseStairsState(NavBrushComponent& from, NavBrushComponent& to);
    WalkerState ChooseLadderState(NavBrushComponent& from, NavBrushComponent& to) const;
    WalkerState ChoosePlainState(NavBrushComponent& from, NavBrushComponent& to);
    float RiseToBrush(const NavConnectionPoint& point) const;
    bool IsBoardingGuardedMechanism() const;
    void SetRenderersEnabled(bool enabled);

    // WalkerPlacement.cpp
    engine::Vector3 GetKind1StepPosition();
    engine::Vector3 GetLadderFootPosition() const;
    void Face(engine::Vector3 direction);
    void TurnWithStep() { GetTransform().SetRotation(GetStepRotation(StepProgress)); }

    // WalkerHandlers.cpp
    void UpdateOntoKind2A();
    void UpdateAlongKind2A();
    void UpdateOffKind2A();
    void UpdateOntoKind2B();
    void UpdateAlongKind2B();
    void UpdateOffKind2B();
    void UpdateOntoKind1A();
    void UpdateAlongKind1A();
    void UpdateOffKind1A();
    void UpdateOntoKind1B();
    void UpdateAlongKind1B();
    void UpdateOffKind1B();
    void UpdateTransferA();
    void UpdateTransferB();

    void FinishStepAlongLadder(engine::AnimationState& clip);
    void TurnTowards(engine::Vector3 wanted, engine::Vector3 nudge);
    void StepOntoStairs(std::string_view clipPrefix, ClimbDirection side);
    bool FinishStepAlongStairs(WalkerState along, std::string_view clipPrefix);
    void StepOffStairs(std::string_view clipPrefix);
    void CheckKind1Abandon(const engine::AnimationState& clip);
    void StepAroundCorner(std::string_view clipName);
    void HoldOnCurrentBrush();

    bool IsEnteringState() const { return State != PreviousState; }
    engine::AnimationState& ClipAtSpeed(std::string_view clip, float speed) const;
    engine::AnimationState& StairsClip(std::string_view prefix);
    void StartAndSample(const engine::AnimationState& clip);
    void RestartStep(engine::AnimationState& clip, engine::PlayMode mode);

    std::string suffixedClip_;
    engine::Ref<engine::AnimationState> stairsClip_;
};

}  // namespace game
