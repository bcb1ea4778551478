/*
 * Checks generated meshes, particles and a falling body by stepping small scenes and comparing the
 * results with worked values. The grid test recomputes corner heights from the generator's own
 * noise and looks for them in the vertex colours. The particle tests move or turn an object, step
 * the stage and see whether its system emits or plays; where a system is cleared or stopped first,
 * the result belongs to the present case and not to the one before.
 */
#include "engine/graphics/assets/Material.h"
#include "engine/graphics/assets/Mesh.h"
#include "engine/graphics/renderers/MeshRenderer.h"
#include "engine/graphics/renderers/ParticleSystem.h"
#include "engine/physics/Rigidbody.h"
#include "game/presentation/effects/RandomMeshGenerator.h"
#include "game/presentation/materials/ShaderProperties.h"
#include "game/presentation/sound/PoweredLoopSound.h"
#include "tests/support/Near.h"
#include "tests/support/Stage.h"

namespace {

using namespace engine;
using namespace game;
using namespace test;

std::string Grid(const std::string& fields) {
    return "- {name: Grid, components: {MeshFilter: {}, MeshRenderer: {Material: {base: materials/Swell, _HeightRange: "
           "255}},"
           " Switchable: {Weight: 0.5}, RandomMeshGenerator: {" +
           fields + "}}}\n";
}

TEST(RandomMeshGenerator, CarriesEachTrianglesHeightsInItsColours) {
    Stage stage(Grid("WriteUv2: true, ValueSource: 'Grid:Switchable'"));
    stage.Step();
    const RandomMeshGenerator& grid = stage.Get<RandomMeshGenerator>("Grid");
    const Mesh& mesh = *stage.Get<MeshRenderer>("Grid").DrawnMesh();
    ASSERT_EQ(mesh.Vertices().size(), 18'816U);

    // The expected height is a slope across the 56 columns, a wave along z and the generator's
    // noise, the last two scaled by 0.07.
    const auto height = [&](int x, int z) {
        return x / 56.0f * 0.76f + 0.07f * std::sin(0.3f * z) + 0.07f * grid.Noise[x + 55 * z];
    };
    // Cells are stored column by column with six vertices each, so two triangles share none: 56 *
    // 56 * 6 = 18,816. Column 3, row 20 starts at 6 * 188 = 1128.
    const std::size_t cell = 6 * (3 * 56 + 20);
    EXPECT_TRUE(Near(mesh.Vertices()[cell + 4], {4, 0, 20}));
    // Red, green and blue hold the heights of the triangle's three corners, so a single vertex
    // knows its whole triangle. Alpha differs by vertex: 0.1 at the cell's vertex 1, 0.5 at its
    // vertex 5.
    EXPECT_EQ(mesh.Colors()[cell + 1], (Color{height(3, 20), height(3, 21), height(4, 20), 0.1f}));
    EXPECT_EQ(mesh.Colors()[cell + 5], (Color{height(4, 21), height(4, 20), height(3, 21), 0.5f}));
    EXPECT_EQ(mesh.Uv2()[0].x, 0);
    EXPECT_EQ(mesh.Uv2()[cell].x, 3 / 8.0f);
    EXPECT_EQ(mesh.Uv2()[6 * (8 * 56 + 48)].x, 1);
    EXPECT_EQ(grid.Material->GetFloat(SourceValueProperty), 0.5f);

    // An empty grid, 3 rows with the default columns and a huge grid must all be refused with an
    // error. The last would need 6 * 99999 * 99999 vertices, about 60 billion, more than 32 bits
    // can count.
    for (const char* size : {"Columns: 0, Rows: 0", "Rows: 3", "Columns: 99999, Rows: 99999"}) {
        stage.Load(Grid(size));
        stage.Step();
        EXPECT_TRUE(stage.TakeError("Columns and Rows")) << size;
    }
}

TEST(RandomMeshEmitter, EmitsFromTheBandOfItsParentsHeight) {
    Stage stage(Grid("Columns: 1, Rows: 1") + R"(
- name: Tide
  children:
    - name: Spray
      components:
        ParticleSystem: {PlayOnAwake: false}
        RandomMeshEmitter: {Generator: Grid, Lifetime: 9, FrameInterval: 2, Buckets: [[[10, 0, 0]], [], [[20, 0, 0]]]}
)");
    ParticleSystem& spray = stage.Get<ParticleSystem>("Spray");
    stage.Step(2);
    // The parent's height picks the bucket: -5 falls into the first, 1.5 into the empty second,
    // 2.5 into the third, and 999 lies past them all. An x of 0 stands for no particles. Four
    // frames at an interval of 2 emit twice, and the lifetime of 9 keeps both particles alive to
    // be counted.
    for (const auto& [rise, x] : {std::pair{-5.0f, 10.0f}, {1.5f, 0.0f}, {2.5f, 20.0f}, {999.0f, 0.0f}}) {
        spray.Clear();
        stage.Find("Tide").GetTransform().SetPosition({0, rise, 0});
        stage.Step(4);
        ASSERT_EQ(spray.ParticleCount(), x == 0 ? 0 : 2) << rise;
        for (const ParticleSystem::Particle& particle : spray.Particles()) EXPECT_NEAR(particle.position.x, x, 0.1f);
    }
    stage.Get<RandomMeshEmitter>("Spray").FrameInterval = 0;
    stage.Step();
    EXPECT_TRUE(stage.TakeError("FrameInterval"));
}

TEST(Respawner, DropsAFallenBodyInAgain) {
    Stage stage("- {name: Ball, position: [30, 0, 0], components: {Rigidbody: {}, Respawner: {}}}");
    // The ball starts at height 0 and falls, so a height above 0 means that it has been dropped in
    // again.
    ASSERT_TRUE(stage.WaitUntil([&] { return stage.PositionOf("Ball").y > 0; }));
    EXPECT_EQ(stage.PositionOf("Ball").y, 9.5f);
    EXPECT_LE(stage.PositionOf("Ball").x, 0);
    EXPECT_TRUE(Near(stage.Get<Rigidbody>("Ball").Velocity, {}));
}

TEST(HeightParticleTrigger, PlaysAtEachCrossing) {
    Stage stage(
        "- {name: Buoy, components: {ParticleSystem: {PlayOnAwake: false}, HeightParticleTrigger: {System: ., "
        "Threshold: 1}}}");
    ParticleSystem& splash = stage.Get<ParticleSystem>("Buoy");
    // Rising from 0 to 2 and sinking from 3 to 1 both count as crossings; 2 to 3 does not. Landing
    // exactly on the threshold of 1 counts as being below it.
    for (const auto& [height, plays] : {std::pair{0.0f, false}, {2.0f, true}, {3.0f, false}, {1.0f, true}}) {
        splash.Stop();
        splash.GetTransform().SetPosition({0, height, 0});
        stage.Step();
        EXPECT_EQ(splash.IsPlaying(), plays) << height;
    }
}

TEST(OrientationParticles, PlayInsideTheirWindowWhilePowered) {
    Stage stage(R"(
- {name: Power, components: {PoweredLoopSound: {"On": true}}}
- {name: Steam, components: {ParticleSystem: {PlayOnAwake: false}, PoweredParticles: {System: ., Source: Power}}}
- name: Bucket
  components:
    ParticleSystem: {PlayOnAwake: false}
    OrientationParticles: {System: ., Source: Power, Reference: ., StartAngle: 135, Step: 2, Window: 45}
)");
    ParticleSystem& pour = stage.Get<ParticleSystem>("Bucket");
    // A start of 135 and a window of 45 fit a range from 90 to 135 degrees: 95 and 130 are in, 85
    // and 140 out. The last case has to leave the system playing, so that its stop further down is
    // due to the power.
    for (const auto& [roll, plays] :
         {std::pair{85.0f, false}, {95.0f, true}, {140.0f, false}, {280.0f, false}, {130.0f, true}}) {
        pour.GetTransform().SetEulerAngles({0, 0, roll});
        stage.Step();
        EXPECT_EQ(pour.IsPlaying(), plays) << roll;
    }
    EXPECT_TRUE(stage.Get<ParticleSystem>("Steam").IsPlaying());
    stage.Get<PoweredLoopSound>("Power").SwitchOff();
    stage.Step();
    EXPECT_FALSE(pour.IsPlaying());
    EXPECT_FALSE(stage.Get<ParticleSystem>("Steam").IsPlaying());
}

}  // namespace
