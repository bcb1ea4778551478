/*
 * Starts a sequence when two rotators rest in line. It is off from `Start` until enabled, and
 * `SetAngles` can first turn the two apart so that they do not match already.
 */
#include "game/mechanisms/reactors/RotatorAlignmentTrigger.h"

#include "engine/Scripting.h"
#include "game/mechanisms/rotation/Rotator.h"

namespace game {

using namespace engine;

namespace {

// These differ by 45 degrees, so `Update` finds no match until a rotator is turned.
constexpr float kOpeningAngleA = 135;
constexpr float kOpeningAngleB = 90;

}  // namespace

void RotatorAlignmentTrigger::Describe(TypeBuilder<RotatorAlignmentTrigger>& type) {
    type.Base<Behaviour>();
    type.Field("RotatorA", &RotatorAlignmentTrigger::RotatorA);
    type.Field("RotatorB", &RotatorAlignmentTrigger::RotatorB);
    type.Field("Sequence", &RotatorAlignmentTrigger::Sequence);
    type.Method("Enable", &RotatorAlignmentTrigger::Enable);
    type.Method("Disable", &RotatorAlignmentTrigger::Disable);
    type.Method("SetAngles", &RotatorAlignmentTrigger::SetAngles);
}

void RotatorAlignmentTrigger::SetAngles() {
    RotatorA->SetValue(kOpeningAngleA);
    RotatorB->SetValue(kOpeningAngleB);
}

void RotatorAlignmentTrigger::Update() {
    // Angles that merely cross during a turn do not count.
    if (!RotatorA->get_IsIdle() || !RotatorB->get_IsIdle()) return;
    // Compares around the circle, so 10 and 370 degrees match.
    if (Mathf::DeltaAngle(RotatorA->get_Angle(), RotatorB->get_Angle()) != 0) return;
    Log::Info("The rotators are in line", this);
    Sequence.StartOn(*this);
}

}  // namespace game
