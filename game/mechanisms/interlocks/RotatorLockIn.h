#pragma once

#include "engine/scene/Behaviour.h"

namespace engine {
class Collider;
}

namespace game {

class IndexedSelector;
class NpcWalker;
class Rotator;
class TrackHandle;

/// Two rotators and two tracks that share their pieces. While one is away from its rest, it carries them and the other
/// three are locked.
class RotatorLockIn : public engine::Behaviour {
public:
    static void Describe(engine::TypeBuilder<RotatorLockIn>& type);

    engine::Ref<engine::Transform> Shared;  ///< rides on the rotator that moves
    engine::Ref<engine::Transform> RotatorParent1;
    engine::Ref<engine::Transform> RotatorParent2;
    engine::Ref<engine::Transform> TrackHome;
    engine::Ref<engine::Transform> Carried;  ///< rides, with the resting track, on the track that moves
    engine::Ref<engine::Transform> TrackParent1;
    engine::Ref<engine::Transform> TrackParent2;
    engine::Ref<Rotator> Rotator1;    ///< rests at its maximum
    engine::Ref<Rotator> Rotator2;    ///< rests at its minimum
    engine::Ref<TrackHandle> Track1;  ///< both rest at their minimum
    engine::Ref<TrackHandle> Track2;
    // Numbered in the order rotator 1, rotator 2, track 1, track 2; so are the selector's entries, from 0.
    engine::Ref<engine::Collider> Collider1;
    engine::Ref<engine::Collider> Collider2;
    engine::Ref<engine::Collider> Collider3;
    engine::Ref<engine::Collider> Collider4;
    engine::Ref<IndexedSelector> Selector;
    engine::Ref<engine::GameObject> AnimRoot1;
    engine::Ref<engine::GameObject> AnimRoot2;
    engine::Ref<engine::GameObject> AnimRoot3;
    engine::Ref<engine::GameObject> AnimRoot4;
    engine::Ref<NpcWalker> WalkerA;  ///< walks while track 1 is out
    engine::Ref<NpcWalker> WalkerB;  ///< walks while track 2 is out

    bool PhaseDone1 = false;
    bool PhaseDone2 = false;
    bool PhaseDone3 = false;
    bool PhaseDone4 = false;
    bool Locked = false;

    /// For good.
    void LockAll();
    void HoldWalkers();
    void ApplyPresetsB();

    void Update() override;

private:
    enum class Member { Rotator1, Rotator2, Track1, Track2 };
    static constexpr Member kMembers[] = {Member::Rotator1, Member::Rotator2, Member::Track1, Member::Track2};

    /// Gives the member sole use of the pieces; false when it has that already.
    bool BeginPhase(Member member, bool& done);
    void HandToTrack(const TrackHandle& resting, engine::Transform& parent, NpcWalker& walker);
    void Rest();
    void SetLocked(Member member, bool locked);
};

}  // namespace game
