#pragma once

#include <vector>

#include "engine/scene/Behaviour.h"

namespace game {

/// One of two siblings. Whichever rests nearer to a target is shifted along the view's diagonal.
class PairDepthShift : public engine::Behaviour {
public:
    static void Describe(engine::TypeBuilder<PairDepthShift>& type);

    engine::Ref<PairDepthShift> Partner;
    engine::Ref<engine::Component> Target;

    engine::Vector3 StartLocal;
    engine::Vector3 ViewDirection;

    engine::Vector3 get_StartLocal() const { return StartLocal; }

    void Start() override;
    void Update() override;
};

/// Of a ring of variants that turn together, shows the one facing the viewer and a neighbour, and parks the rest.
class VariantPairPlacer : public engine::Behaviour {
public:
    static void Describe(engine::TypeBuilder<VariantPairPlacer>& type);

    engine::Vector3 ShownPosition;
    engine::Vector3 ParkStep{60, 60, 60};  ///< item i is parked at i + 1 times this
    std::vector<engine::Ref<engine::Transform>> Items;
    int CurrentIndex = 0;
    int OtherIndex = 1;

    engine::Vector3 DirA;                                ///< toward the viewer
    engine::Vector3 DirB;                                ///< to the viewer's left
    std::vector<engine::Ref<engine::Transform>> Pivots;  ///< each item's first `ViewTag`

    void Refresh();
    int PreviousIndex(int index) const;
    int NextIndex(int index) const;

    void Start() override;
    void Update() override { Refresh(); }
};

}  // namespace game
