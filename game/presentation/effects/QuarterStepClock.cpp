/*
 * Runs a repeating cycle time and derives from it the phase, the quarter tick and the fraction
 * that a chain of pieces reads. `Start` makes the copies of the materials by which the phases are
 * told apart. `Update` first tests the time reached in the frame before and then advances it, so a
 * tick trails its mark by one frame.
 */
#include "game/presentation/effects/QuarterStepClock.h"

#include <array>

#include "engine/Scripting.h"
#include "engine/graphics/assets/Material.h"

namespace game {

using namespace engine;

void QuarterStepClock::Describe(TypeBuilder<QuarterStepClock>& type) {
    type.Base<Behaviour>();
    type.Field("DoneMaterial1", &QuarterStepClock::DoneMaterial1);
    type.State("DoneMaterial2", &QuarterStepClock::DoneMaterial2);
    type.State("DoneMaterial3", &QuarterStepClock::DoneMaterial3);
    type.State("DoneMaterial4", &QuarterStepClock::DoneMaterial4);
    type.Field("ActiveMaterial1", &QuarterStepClock::ActiveMaterial1);
    type.State("ActiveMaterial2", &QuarterStepClock::ActiveMaterial2);
    type.State("ActiveMaterial3", &QuarterStepClock::ActiveMaterial3);
    type.State("ActiveMaterial4", &QuarterStepClock::ActiveMaterial4);
    type.Field("IdleMaterial", &QuarterStepClock::IdleMaterial);
    type.Field("Speed", &QuarterStepClock::Speed);
    type.State("PreviousTime", &QuarterStepClock::PreviousTime);
    type.State("CycleTime", &QuarterStepClock::CycleTime);
    type.State("QuarterTick", &QuarterStepClock::QuarterTick);
    type.Property("Phase", &QuarterStepClock::get_Phase);
    type.Property("QuarterFraction", &QuarterStepClock::get_QuarterFraction);
}

int QuarterStepClock::get_Phase() const {
    // At time 0.6, floor(2.4) + 3 is 5, which gives phase 1. Adding 3 instead of subtracting 1
    // avoids a negative value: in the first quarter the result is 3, the last quarter of the cycle
    // before.
    return Mathf::ToInt(std::fmod(Mathf::Floor(CycleTime * kPhaseCount) + kPhaseCount - 1, float{kPhaseCount}));
}

float QuarterStepClock::get_QuarterFraction() const { return Mathf::Repeat(CycleTime, kQuarter); }

Ref<Material> QuarterStepClock::DoneMaterialOf(int phase) const {
    // `phase` is an index from 0 to 3, while the names count from 1.
    return At(std::array{DoneMaterial1, DoneMaterial2, DoneMaterial3, DoneMaterial4}, phase);
}

Ref<Material> QuarterStepClock::ActiveMaterialOf(int phase) const {
    return At(std::array{ActiveMaterial1, ActiveMaterial2, ActiveMaterial3, ActiveMaterial4}, phase);
}

void QuarterStepClock::Start() {
    // Replaced by its own copy first, so that progress written to the done materials does not
    // reach the one given.
    DoneMaterial1 = DoneMaterial1->Clone(this);
    int number = 2;
    for (Ref<Material>* done : {&DoneMaterial2, &DoneMaterial3, &DoneMaterial4}) {
        *done = DoneMaterial1->Clone(this);
        (*done)->SetName(Format("{}{}", DoneMaterial1->GetName(), number++));
    }
    for (Ref<Material>* active : {&ActiveMaterial2, &ActiveMaterial3, &ActiveMaterial4}) {
        *active = ActiveMaterial1->Clone(this);
    }
}

void QuarterStepClock::Update() {
    // A time that lands exactly on a mark passes it in the next frame.
    const auto passed = [this](float mark) { return CycleTime > mark && PreviousTime <= mark; };
    // One long frame may pass two marks, say from 0.2 to 0.6, and still yields a single tick.
    QuarterTick = passed(kQuarter) || passed(2 * kQuarter) || passed(3 * kQuarter) || passed(1);
    // Carries the excess over: 1.02 becomes 0.02, so the cycle keeps its rate. The tick must be
    // worked out before this, as both times change here.
    PreviousTime = passed(1) ? CycleTime - 1 : CycleTime;
    CycleTime = PreviousTime + Speed * Time::Delta();
}

}  // namespace game
