/*
 * Steps a clock that ticks four times a cycle and a chain of elements that take their timing from
 * it. The clock test collects the phase at each tick under several frame rates. The chain tests
 * link elements through Next, activate the root and read all states as a string of digits, one for
 * each element, to see the activation move on from tick to tick.
 */
#include <gtest/gtest.h>

#include "engine/graphics/assets/Material.h"
#include "game/mechanisms/movers/Switchable.h"
#include "game/presentation/effects/PhaseCycleElement.h"
#include "game/presentation/effects/QuarterStepClock.h"
#include "game/presentation/materials/ShaderProperties.h"
#include "tests/support/Stage.h"

namespace {

using namespace engine;
using namespace game;
using namespace test;

constexpr const char* kClock = "- {name: Clock, prefab: effects/ChainClock}\n";

// The fields go inside the element's braces after Clock. With none given a trailing comma is left,
// which a YAML flow mapping allows.
std::string Link(std::string_view name, std::string_view fields) {
    return Format(
        "- {{name: {}, prefab: effects/ChainLink, components: {{PhaseCycleElement: {{Clock: Clock, {}}}}}}}\n", name,
        fields);
}

TEST(QuarterStepClock, TicksFourTimesACycleAlsoWhenFramesLandOnTheQuarters) {
    // Frames of 1/32 and 1/64 second are exact in binary while 1/30 and 1/60 are rounded, so a
    // tick may fall just before or after its frame. Eight ticks take 4 seconds, and the five extra
    // frames let the last one arrive without making room for a ninth.
    for (const int rate : {30, 32, 60, 64}) {
        Stage stage(kClock, {.frameSeconds = 1.0 / rate});
        const QuarterStepClock& clock = stage.Get<QuarterStepClock>("Clock");
        std::vector<int> phases;
        for (int frame = 0; frame < 4 * rate + 5; ++frame) {
            stage.Step();
            if (clock.get_QuarterTick()) phases.push_back(clock.get_Phase());
        }
        EXPECT_EQ(phases, (std::vector{0, 1, 2, 3, 0, 1, 2, 3})) << rate;
        EXPECT_LT(clock.get_CycleTime(), 0.25f);
    }
}

TEST(PhaseCycleElement, AChainLightsUpAQuarterApartOnceItsRootIsActivated) {
    Stage stage(kClock + Link("Root", "IsRoot: true, Next: B") + Link("B", "Next: C") +
                Link("C",
                     "HoldMode: 3, OnActive: {Actions: [{Kind: Invoke, Target: Lamp, ComponentTypeName: Switchable, "
                     "MethodName: TurnOn}]}") +
                Link("Stray", "") + "- {name: Lamp, components: {Switchable: {}}}");
    const auto element = [&](std::string_view name) -> PhaseCycleElement& {
        return stage.Get<PhaseCycleElement>(name);
    };
    const auto states = [&] {
        std::string digits;
        for (const char* name : {"Root", "B", "C", "Stray"})
            digits += std::to_string(static_cast<int>(element(name).State));
        return digits;
    };
    // Activating an element that is not the root starts nothing: the chain stays at 1. Stray,
    // which is no root and is nobody's Next, is at 3 without any activation.
    element("B").Activate();
    stage.Wait(0.75f);
    EXPECT_EQ(states(), "1113");

    // The call comes at 0.75 seconds and takes effect at the next tick. Root, B and C then have
    // phases 1, 2 and 3, each a quarter after the one before.
    element("Root").Activate();
    stage.Wait(0.5f);
    EXPECT_EQ(states(), "3213");
    EXPECT_EQ(element("C").get_Phase(), 3) << "the root started at the second tick, in phase 1";
    EXPECT_NEAR(element("B").CurrentMaterial->GetFloat(CycleProgressProperty), 0.375f, 0.02f);
    stage.Wait(0.6f);
    EXPECT_EQ(states(), "3223");
    EXPECT_EQ(stage.Get<Switchable>("Lamp").Weight, 1);
    stage.Wait(3);
    // B has gone on to 3 in the meantime, while C, with its HoldMode, remains at 2.
    EXPECT_EQ(states(), "3323");

    const QuarterStepClock& clock = stage.Get<QuarterStepClock>("Clock");
    EXPECT_EQ(element("B").CurrentMaterial, clock.get_DoneMaterial3());
    EXPECT_FLOAT_EQ(clock.get_DoneMaterial3()->GetFloat(CycleProgressProperty), 0.5f + clock.get_CycleTime());
}

TEST(PhaseCycleElement, ARingIsAnError) {
    Stage stage(kClock + Link("Root", "IsRoot: true, Next: B") + Link("B", "Next: Root"));
    // B points back to Root, so following Next would never end; this has to surface as an error
    // instead of a hang.
    stage.Step(3);
    EXPECT_TRUE(stage.TakeError("RecursionError"));
}

}  // namespace
