/*
 * Moves an object along a line by feeding a rotator's angle through a wave. `Start` fixes the
 * position that stands for a wave value of 0, and `Update` adds the scaled direction to it, so
 * nothing accumulates from frame to frame.
 */
#include "game/mechanisms/reactors/MechanismMotionOffset.h"

#include "engine/Scripting.h"
#include "game/mechanisms/rotation/Rotator.h"

namespace game {

using namespace engine;

namespace {

float Wave(WaveShape shape, float t) {
    // Mirrors the second half of a 0 to 2 range: 1.5 becomes 0.5.
    const auto fold = [](float x) { return x > 1 ? 2 - x : x; };
    switch (shape) {
        case WaveShape::Smooth: return 0.5f - 0.5f * Mathf::Cos(2 * Mathf::kPi * t);
        // `fmod` keeps the sign, and the absolute value makes backward turns mirror forward ones:
        // -0.5 gives 0.5, as 0.5 does.
        case WaveShape::SlowTriangle: return fold(Mathf::Abs(std::fmod(t, 2.0f)));
        case WaveShape::Triangle: return fold(Mathf::Repeat(2 * t, 2));
        default: return t;
    }
}

}  // namespace

void MechanismMotionOffset::Describe(TypeBuilder<MechanismMotionOffset>& type) {
    type.Base<Behaviour>();
    type.Field("Rotator", &MechanismMotionOffset::Rotator);
    type.Field("Direction", &MechanismMotionOffset::Direction);
    type.Field("Period", &MechanismMotionOffset::Period);
    type.Field("CheckOccupancy", &MechanismMotionOffset::CheckOccupancy);
    type.Field("ZeroAtStart", &MechanismMotionOffset::ZeroAtStart);
    type.Field("Phase", &MechanismMotionOffset::Phase);
    type.Field("Mode", &MechanismMotionOffset::Mode);
    type.Field("AlwaysUpdate", &MechanismMotionOffset::AlwaysUpdate);
    type.State("StartPosition", &MechanismMotionOffset::StartPosition);
    type.State("Value", &MechanismMotionOffset::Value);
    type.State("WasMoving", &MechanismMotionOffset::WasMoving);
}

void MechanismMotionOffset::Start() {
    if (CheckOccupancy) Rotator->Occupancy.AddObject(GetGameObject());
    // Must come before the position is stored, or the next update would undo it.
    if (ZeroAtStart) GetTransform().SetLocalPosition(Vector3::Zero());
    StartPosition = GetTransform().LocalPosition();
}

void MechanismMotionOffset::Update() {
    const bool moving = !Rotator->get_IsIdle();
    // One more frame after it stops, to catch its last step.
    if (!moving && !WasMoving && !AlwaysUpdate) return;
    WasMoving = moving;

    // At 90 degrees with no phase and a period of 0.5, t is 0.25 / 0.5 = 0.5, where `Triangle`
    // peaks at 1 and `Linear` gives 0.5. The period must not be zero.
    Value = Wave(Mode, (Rotator->get_Angle() + static_cast<float>(Phase)) / 360 / Period);
    GetTransform().SetLocalPosition(StartPosition + Direction * Value);
}

}  // namespace game
