#pragma once

#include "engine/scene/Behaviour.h"

namespace engine {
class Material;
}  // namespace engine

namespace game {

/// The time base of a chain of `PhaseCycleElement`s, with a material for each state and phase.
class QuarterStepClock : public engine::Behaviour {
public:
    static void Describe(engine::TypeBuilder<QuarterStepClock>& type);

    static constexpr int kPhaseCount = 4;
    static constexpr float kQuarter = 0.25f;

    // Only the first of each set is given: the others are copies of it, so that each phase can show its own progress.
    engine::Ref<engine::Material> DoneMaterial1;
    engine::Ref<engine::Material> DoneMaterial2;
    engine::Ref<engine::Material> DoneMaterial3;
    engine::Ref<engine::Material> DoneMaterial4;
    engine::Ref<engine::Material> ActiveMaterial1;
    engine::Ref<engine::Material> ActiveMaterial2;
    engine::Ref<engine::Material> ActiveMaterial3;
    engine::Ref<engine::Material> ActiveMaterial4;
    engine::Ref<engine::Material> IdleMaterial;
    float Speed = 0.5f;  ///< cycles per second
    float PreviousTime = -0.0001f;
    float CycleTime = 0;
    bool QuarterTick = false;  ///< true for one frame after each quarter

    float get_CycleTime() const { return CycleTime; }
    /// The quarter that ended last.
    int get_Phase() const;
    bool get_QuarterTick() const { return QuarterTick; }
    /// The time into the present quarter, from 0 to 0.25.
    float get_QuarterFraction() const;
    engine::Ref<engine::Material> get_DoneMaterial2() const { return DoneMaterial2; }
    engine::Ref<engine::Material> get_DoneMaterial3() const { return DoneMaterial3; }
    engine::Ref<engine::Material> get_DoneMaterial4() const { return DoneMaterial4; }
    engine::Ref<engine::Material> get_ActiveMaterial2() const { return ActiveMaterial2; }
    engine::Ref<engine::Material> get_ActiveMaterial3() const { return ActiveMaterial3; }
    engine::Ref<engine::Material> get_ActiveMaterial4() const { return ActiveMaterial4; }
    engine::Ref<engine::Material> DoneMaterialOf(int phase) const;
    engine::Ref<engine::Material> ActiveMaterialOf(int phase) const;

    void Start() override;
    void Update() override;
};

}  // namespace game
