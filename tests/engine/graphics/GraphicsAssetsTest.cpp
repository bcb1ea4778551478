/*
 * Checks generated meshes, materials and palettes by loading small YAML scenes into a Stage and
 * measuring what comes out. Shapes are judged by volume, bounds and index counts, not by lists of
 * vertices. The other tests look at what is refused, under which name it is reported, and which
 * changes may reach a shared material.
 */
#include <gmock/gmock.h>

#include "engine/graphics/Palette.h"
#include "engine/graphics/assets/Material.h"
#include "engine/graphics/assets/Mesh.h"
#include "engine/graphics/renderers/MeshRenderer.h"
#include "tests/support/Near.h"
#include "tests/support/Stage.h"

namespace {

using namespace engine;
using namespace test;

Mesh& LoadMesh(Stage& stage, const std::string& yaml) {
    stage.Load("- {name: Thing, components: {MeshRenderer: {Mesh: " + yaml + "}}}");
    return *stage.Get<MeshRenderer>("Thing").Mesh;
}

/// Right only when the surface is closed and every triangle faces outward.
float VolumeOf(const Mesh& mesh) {
    // Adds up the signed volumes of the tetrahedra between this point and each triangle. On a
    // closed surface the choice of point cancels out. A point away from the origin and the shapes'
    // faces makes a missing face show, since a face in a plane through the point would count as
    // zero.
    const Vector3 apex{3, 5, 7};
    const auto corner = [&](std::size_t i) { return At(mesh.Vertices(), mesh.Triangles()[i]) - apex; };
    float volume = 0;
    for (std::size_t i = 0; i < mesh.Triangles().size(); i += 3) {
        volume += Vector3::Dot(corner(i), Vector3::Cross(corner(i + 1), corner(i + 2))) / 6;
    }
    return volume;
}

TEST(Shapes, AreClosedAndFaceOutward) {
    const float pi = Mathf::kPi;
    // All shapes fill a box of 2 by 2 by 2. Four stairs fill 1 + 2 + 3 + 4 of 16 parts. The arch
    // loses an opening 2 deep, made of a square of area 1 and a half disc of radius 0.5, which is
    // pi / 8. The two prisms trace the same L of area 3 in opposite directions, the second with an
    // extra point on a straight edge.
    const std::pair<std::string, float> volumes[] = {
        {"Box", 8},
        {"Box, Taper: 0.5", 8 * 1.75f / 3},
        {"Pyramid", 8.0f / 3},
        {"Wedge", 4},
        {"Roof", 4},
        {"Stairs, Steps: 4", 8 * 10.0f / 16},
        {"Cylinder", 2 * pi},
        {"Cone", 2 * pi / 3},
        {"Sphere", 4 * pi / 3},
        {"Dome", 4 * pi / 3},
        {"Ring, Thickness: 0.5", 1.5f * pi},
        {"Ring, Thickness: 0.5, Arc: 90", 1.5f * pi / 4},
        {"Arch, Thickness: 0.5", 8 - 2 * (1 + pi / 8)},
        {"Prism, Outline: [[0, 0], [2, 0], [2, 1], [1, 1], [1, 2], [0, 2]]", 6},
        {"Prism, Outline: [[0, 2], [1, 2], [1, 1], [2, 1], [2, 0], [1, 0], [0, 0]]", 6},
    };
    Stage stage;
    for (const auto& [shape, volume] : volumes) {
        // The shape's text is spliced in last, so it can bring further fields such as Taper. Round
        // shapes with 64 sides fall a little short of the exact volume, the cylinder by about
        // 0.01, hence the tolerance.
        EXPECT_NEAR(VolumeOf(LoadMesh(stage, "{Size: [2, 2, 2], Sides: 64, Shape: " + shape + "}")), volume, 0.04f)
            << shape;
    }
}

TEST(Shapes, PartsArePlacedRepeatedAndSortedIntoSlots) {
    Stage stage;
    const Mesh& mesh = LoadMesh(stage, R"({Center: [0, 10, 0], Slot: 2, Parts: [
        {Center: [2, 0, 0], Count: 2, Turn: [0, 180, 0]}, {Shape: Quad, Slot: 0, Count: 3, Step: [0, 0, 2]}]})");
    // The half turn carries the second box from x = 2 to x = -2, so with half a unit on each side
    // x spans -2.5 to 2.5. The quads stand at z = 0, 2 and 4, which sets the far end.
    EXPECT_TRUE(Near(mesh.GetBounds().Min(), {-2.5f, 9.5f, -0.5f}));
    EXPECT_TRUE(Near(mesh.GetBounds().Max(), {2.5f, 10.5f, 4}));
    // A quad has 6 indices and a box 36. The boxes name no slot and take 2 from the whole; slot 1
    // stays empty.
    EXPECT_EQ(mesh.GetGeometry().SectionAt(0).count, 3 * 6);
    EXPECT_EQ(mesh.GetGeometry().SectionAt(1).count, 0);
    EXPECT_EQ(mesh.GetGeometry().SectionAt(2).count, 2 * 36);
}

TEST(Mesh, RefusesIndicesOutOfRange) {
    Stage stage;
    Mesh& mesh = LoadMesh(stage, "{Shape: Quad}");
    // A quad has vertices 0 to 3, so 4 is the first index out of range. Cutting the vertices to
    // three would strand index 3 in the same way. Either refusal leaves the mesh as it was.
    mesh.SetTriangles(std::vector{0, 1, 4});
    EXPECT_TRUE(stage.TakeError("out of range"));
    mesh.SetVertices(std::vector<Vector3>(3));
    EXPECT_TRUE(stage.TakeError("too few"));
    EXPECT_EQ(mesh.Triangles().size(), 6U);
    EXPECT_EQ(mesh.Vertices().size(), 4U);
}

TEST(GraphicsContent, WhatIsWrongFailsTheLoadByName) {
    // Each fault comes with a piece of text that its error must contain, so that the author of the
    // content can find the spot. The nested counts multiply to nearly 100 million parts.
    const std::pair<std::string, std::string> faults[] = {
        {"MeshRenderer: {Mesh: {Shape: Cone, Sides: 2}}", "Sides"},
        {"MeshRenderer: {Mesh: {Count: 9999, Parts: [{Count: 9999}]}}", "too many faces"},
        {"MeshRenderer: {Material: {base: materials/Stone, _Colour: [1, 0, 0]}}", "no property _Colour"},
        {"MeshRenderer: {Material: {base: materials/Stone, _Color: $Mud}}", "$Mud"},
        {"MeshRenderer: {Material: {base: materials/Stone, _MainTex: textures/Torn}}", "textures/Torn.png"},
        {"TextMesh: {Font: {Files: [Nowhere.ttf]}}", "Nowhere.ttf"},
        {"Palette: {Colors: {Mud: [0, 0, 0]}}", "Mud"},
    };
    Stage stage;
    stage.Write("textures/Torn.png", "\x89PNG\r\n\x1a\n and no more");
    for (const auto& fault : faults) {
        EXPECT_THAT([&] { stage.Load("- {components: {" + fault.first + "}}"); },
                    testing::ThrowsMessage<ContentError>(testing::HasSubstr(fault.second)));
    }
}

TEST(Material, AnOwnCopyIsMadeOnceAndLeavesTheSharedOneAlone) {
    Stage stage("- {name: Thing, components: {MeshRenderer: {Material: materials/Brass}}}");
    Renderer& renderer = stage.Get<Renderer>("Thing");
    // Taken before the first OwnMaterial, after which SharedMaterial returns the renderer's own
    // copy.
    const Ref<Material> shared = renderer.SharedMaterial();
    renderer.OwnMaterial()->SetFloat("_Glow", 0.5f);
    // If this made a second copy, the glow set just before could be lost. A property the material
    // does not have is not added.
    renderer.OwnMaterial()->SetFloat("_Unknown", 0.5f);
    EXPECT_EQ(renderer.SharedMaterial()->GetFloat("_Glow"), 0.5f);
    EXPECT_EQ(shared->GetFloat("_Glow"), 0);
    EXPECT_FALSE(renderer.SharedMaterial()->HasProperty("_Unknown"));
}

TEST(Palette, ScenesRecolourSharedMaterialsForAsLongAsTheyLast) {
    constexpr const char* kWall = "- {name: Wall, components: {MeshRenderer: {Material: materials/Stone}}}\n";
    Stage stage(kWall);
    const Ref<Material> stone = stage.Get<Renderer>("Wall").SharedMaterial();
    const Color standard = stone->GetColor();
    stage.Load(R"(
- {components: {Palette: {Colors: {Stone: [1, 0, 0]}}}}
- {components: {Palette: {Colors: {Stone: [0, 0, 1]}, Weight: 0.25}}}
)");
    // The palettes apply in turn: red at full weight, then a quarter of the way to blue, which
    // leaves 0.75 red and 0.25 blue.
    EXPECT_EQ(stone->GetColor(), (Color{0.75f, 0, 0.25f}));
    stage.Load(kWall);
    // Loading a scene without palettes gives the same shared material its standard colour back.
    EXPECT_EQ(stone->GetColor(), standard);
}

}  // namespace
