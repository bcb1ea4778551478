/*
 * Builds small scenes from YAML text, changes them and reads back what the components report:
 * visibility, bounds and particle counts. Visibility and particles are checked after frames have
 * run with Step or Wait, while text bounds are read straight after the text changes. The expected
 * numbers follow from the values in the scene text.
 */
#include "engine/graphics/renderers/ParticleSystem.h"
#include "engine/graphics/renderers/TextMesh.h"
#include "tests/support/Near.h"
#include "tests/support/Stage.h"

namespace {

using namespace engine;
using namespace test;

TEST(Renderer, IsVisibleWhileItsBoundsReachIntoAViewOfItsLayer) {
    Stage stage(R"(
- {position: [0, 0, -10], components: {Camera: {OrthographicSize: 5, CullingMask: [Default]}}}
- {name: Box, components: {MeshRenderer: {Mesh: {Size: [2, 2, 2]}}}}
)");
    Renderer& box = stage.Get<Renderer>("Box");
    // The view reaches 5 units up and, on a screen of 768 by 1024, 3.75 to the side. The box adds
    // its half size of 1, so it leaves at 6 and at 4.75. At z = -12 it lies wholly behind the
    // camera.
    const std::pair<Vector3, bool> places[] = {{{0, 5.9f, 0}, true},
                                               {{0, 6.1f, 0}, false},
                                               {{-4.7f, 0, 0}, true},
                                               {{-4.8f, 0, 0}, false},
                                               {{0, 0, -12}, false}};
    for (const auto& [position, visible] : places) {
        box.GetTransform().SetPosition(position);
        stage.Step();
        EXPECT_EQ(box.IsVisible(), visible) << Format("{}", position);
    }
    box.GetTransform().SetPosition({});
    box.GetGameObject().SetLayer(5);
    EXPECT_FALSE(box.IsVisible());
}

TEST(TextMesh, BoundsFollowTheTextItsSizeAndItsAnchor) {
    Stage stage("- {name: Label, components: {TextMesh: {Text: HH, Anchor: UpperLeft}}}");
    TextMesh& label = stage.Get<TextMesh>("Label");
    const Vector3 line = label.GetBounds().size;
    EXPECT_GT(line.x, 32);
    EXPECT_TRUE(Near(label.GetBounds().Min(), {0, -line.y, 0}));

    // Twice the letters at half the size keep the width, and two lines at half the size keep the
    // height, so the first measurement still serves.
    label.Text = "HHHH\nH";
    label.FontSize = 16;
    label.Anchor = TextAnchor::LowerRight;
    EXPECT_TRUE(Near(label.GetBounds().Min(), {-line.x, 0, 0}));
    EXPECT_TRUE(Near(label.GetBounds().Max(), {0, line.y, 0}));
    label.Text = "";
    EXPECT_TRUE(Near(label.GetBounds().size, {}));
}

TEST(ParticleSystem, ASingleRunEmitsAtItsRateAndEndsWithItsLastParticle) {
    Stage stage(
        "- {name: Puff, components: {ParticleSystem: {Looping: false, Rate: 10.5, Burst: 3, Lifetime: [2, 2]}}}");
    const ParticleSystem& puff = stage.Get<ParticleSystem>("Puff");
    stage.Wait(1.5f);
    // The burst of 3 and 10 whole particles from one second at 10.5 make 13; emitting for the full
    // 1.5 seconds would make 18. Living particles keep the system playing.
    EXPECT_EQ(puff.ParticleCount(), 13);
    EXPECT_TRUE(puff.IsPlaying());
    stage.Wait(1.6f);
    EXPECT_EQ(puff.ParticleCount(), 0);
    EXPECT_FALSE(puff.IsPlaying());
}

TEST(ParticleSystem, PlayStopAndClearReachItsChildren) {
    Stage stage(R"(
- name: Parent
  components: {ParticleSystem: {PlayOnAwake: false}}
  children:
    - {name: Child, components: {ParticleSystem: {PlayOnAwake: false, Rate: 1000, MaxParticles: 5, Lifetime: [9, 9]}}}
)");
    ParticleSystem& parent = stage.Get<ParticleSystem>("Parent");
    const ParticleSystem& child = stage.Get<ParticleSystem>("Child");
    parent.Play();
    stage.Step(2);
    parent.Stop();
    EXPECT_FALSE(child.IsPlaying());
    // Stop ends emission but leaves the five particles that MaxParticles allowed. Clear must then
    // reach the child, and nothing refills it.
    EXPECT_EQ(child.ParticleCount(), 5);
    parent.Clear();
    stage.Step(2);
    EXPECT_EQ(child.ParticleCount(), 0);
}

}  // namespace
