#pragma once

#include <vector>

#include "game/flow/triggers/TriggerBase.h"

namespace game {

class ViewSwitch;

/// Leafs through a ring of geometry variants as the level turns, so that it seems to have more sides than it can. The
/// neighbour that is coming round is made live, and takes over when the current variant has turned its back.
class ViewVariantSwap : public TriggerBase {
public:
    static void Describe(engine::TypeBuilder<ViewVariantSwap>& type);

    engine::Ref<ViewSwitch> View;
    std::vector<engine::Ref<engine::Transform>> Variants;
    int VariantCount = 0;  ///< how many of them, from the first, are in the ring
    int CurrentIndex = 0;
    int NextIndex = 1;

    bool CarryEnabled = false;
    /// One is shown in each variant, back and forth in this order.
    std::vector<engine::Ref<engine::Transform>> Carried;
    engine::Ref<engine::Transform> CarryObject;  ///< goes with the last of them
    int CurrentCarry = 0;
    int NextCarry = 1;
    int StepBack = 1;
    int StepForward = 1;

    engine::Vector3 FirstDirection;
    engine::Vector3 SecondDirection;
    std::vector<engine::Ref<engine::Transform>> Pivots;

    void SwapCheck();
    int PreviousIndex(int index) const { return index > 0 ? index - 1 : LastIndex(); }
    int FollowingIndex(int index) const { return index < LastIndex() ? index + 1 : 0; }
    int LastIndex() const { return VariantCount > 0 ? VariantCount - 1 : -1; }
    // At either end of `Carried`, these two turn the order round.
    int PreviousCarry(int index);
    int FollowingCarry(int index);

    // Set-ups for scripts. Those that name a pair expect four variants.
    void AddVariant() { ++VariantCount; }
    void EnableCarry();
    void UseLastPair();
    void UseLastPairReversed();
    void ShowSecondVariant();
    void AttachCarryToSecond();
    void ResetToFirstPair() { ResetToPair(0); }
    void ResetToSecondPair() { ResetToPair(2); }

    void Start() override;
    void Update() override;

private:
    void FindPivots();
    float Facing(int index) const;
    bool FacesViewer(int index) const { return Facing(index) > 0; }
    void Flip(int index);
    void PrepareNeighbour();
    int StepCarry(int index, int& step, int& oppositeStep) const;
    void PlaceCarried();
    template <class Tag>
    void Seat(engine::Transform& object, int index, float yaw);
    void UsePair(int first, int second);
    void MakeLive(int second, int current);
    void ResetToPair(int first);
};

}  // namespace game
