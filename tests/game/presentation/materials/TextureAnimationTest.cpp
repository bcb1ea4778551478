/*
 * Checks the components that scroll, tile or swap textures, by stepping a stage and reading the
 * offset, scale or texture of the resulting material. The flipbook tests build their scene through
 * Sheet, and TilesShown boils many frames down to a sequence of offsets, so the order of tiles can
 * be compared without fixing the frame of each change. Settings that would divide by zero must
 * report an error and leave the material as it was.
 */
#include <gtest/gtest.h>

#include "engine/graphics/assets/Texture.h"
#include "engine/graphics/renderers/Renderer.h"
#include "game/presentation/materials/MaterialInstance.h"
#include "game/presentation/materials/TextureAnimators.h"
#include "game/presentation/materials/TextureFlipbook.h"
#include "tests/support/Stage.h"

namespace {

using namespace engine;
using namespace game;
using namespace test;

std::string Sheet(const std::string& fields) {
    return "- {name: Sheet, components: {MeshRenderer: {Material: materials/Unlit}, TextureFlipbook: {" + fields +
           "}}}";
}

/// The offset of each tile that it shows within a time.
std::vector<Vector2> TilesShown(Stage& stage, int frames) {
    std::vector<Vector2> tiles;
    for (int frame = 0; frame < frames; ++frame) {
        stage.Step();
        const Vector2 tile = stage.Get<Renderer>("Sheet").SharedMaterial()->GetTextureOffset();
        // Records changes only, so a tile that stays up for many frames counts once, while a
        // return to an earlier tile is listed again.
        if (tiles.empty() || tile != tiles.back()) tiles.push_back(tile);
    }
    return tiles;
}

TEST(TextureFlipbook, ShowsItsTilesInReadingOrder) {
    // Offsets count up from the bottom, so the top row of a 2 x 2 sheet has y 0.5 and comes first.
    // The looping case ends on its first tile again, and PlayOnce stops at the last. A TileShrink
    // of [0.2, 0.1] moves each tile in by half of that: 1 + 0.1 = 1.1 and 0.5 + 0.05 = 0.55.
    const std::pair<std::string, std::vector<Vector2>> cases[] = {
        {"FramesPerSecond: 4.5", {{0, 0.5f}, {0.5f, 0.5f}, {0, 0}, {0.5f, 0}, {0, 0.5f}}},
        {"PlayOnce: true", {{0, 0.5f}, {0.5f, 0.5f}, {0, 0}, {0.5f, 0}}},
        {"PlayOnce: true, Rows: 1", {{0, 0}, {0.5f, 0}}},
        {"PlayOnce: true, Columns: 1, TileShrink: [0.2, 0.1], FrameOffset: [1, 0]", {{1.1f, 0.55f}, {1.1f, 0.05f}}},
    };
    Stage stage;
    for (const auto& [fields, tiles] : cases) {
        stage.Load(Sheet("OwnMaterial: true, " + fields));
        EXPECT_EQ(TilesShown(stage, 62), tiles) << fields;
    }
}

TEST(TextureFlipbook, ASheetWithoutTilesIsAnErrorAndLeavesTheMaterialAlone) {
    Stage stage;
    // The first case does not start playing, so its error has to come from checking the sheet and
    // not from showing a tile.
    for (const auto& [fields, error] :
         {std::pair{"Columns: 0, PlayOnStart: false", "0 x 2 tiles"}, {"TileDivisor: [1, 0]", "TileDivisor"}}) {
        stage.Load(Sheet(fields));
        stage.Step();
        EXPECT_TRUE(stage.TakeError(error)) << fields;
        EXPECT_EQ(stage.Get<Renderer>("Sheet").SharedMaterial()->GetTextureScale(), (Vector2{1, 1})) << fields;
    }
}

TEST(TextureFlipbook, ARestartedRunEndsOnceAndHides) {
    Stage stage(Sheet("PlayOnce: true, HideWhenDone: true, UseListeners: true"));
    TextureFlipbook& flipbook = stage.Get<TextureFlipbook>("Sheet");
    int calls = 0;
    // The pointer is kept because std::function objects cannot be compared with each other; the
    // same pointer is handed in again to remove the listener.
    FlipbookFinished listener = std::make_shared<std::function<void()>>([&] { ++calls; });
    flipbook.AddListener(listener);
    stage.Wait(0.3f);
    // Starts over before the first run is done. After the next wait the new run is only 0.3 s old,
    // so no call is due yet; 0.3 s later it has ended, and the run that was cut off adds no call
    // of its own.
    flipbook.Play();
    stage.Wait(0.3f);
    EXPECT_EQ(calls, 0);
    stage.Wait(0.3f);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(stage.Get<Renderer>("Sheet").IsEnabled());

    flipbook.RemoveListener(listener);
    flipbook.Play();
    stage.Wait(1);
    EXPECT_EQ(calls, 1);
}

TEST(TextureAnimators, MoveOnlyTheirOwnMaterials) {
    Stage stage(R"(
- {prefab: LevelRig}
- name: Own
  components:
    MeshRenderer: {Materials: [materials/Unlit, {base: materials/Unlit, _MainTex: {Offset: [0, 3]}}]}
    TextureScroller: {Speed: [2, 0], MaterialIndex: 1}
- name: Instanced
  components:
    MaterialInstance: {Source: materials/Unlit}
    TextureScroller: {Speed: [0, 1], Instance: ., ScrollMaterial: materials/Line}
- name: Belt
  components:
    MeshRenderer: {Material: materials/Unlit}
    Rotator: {Angle: 45}
    RotatorTextureOffset: {SourceRotator: ., TargetRenderer: .}
)",
                {.frameSeconds = 0.125});
    // Eight frames of 0.125 s make one second, and 0.125 is exact in binary, so the offsets can be
    // compared without a tolerance.
    stage.Step(8);
    EXPECT_EQ(stage.Get<Renderer>("Own").SharedMaterials()[0]->GetTextureOffset(), (Vector2{0, 0}));
    // Scrolling adds to the offset that the material began with: [2, 0] on top of [0, 3].
    EXPECT_EQ(stage.Get<Renderer>("Own").SharedMaterials()[1]->GetTextureOffset(), (Vector2{2, 3}));
    EXPECT_EQ(stage.Get<MaterialInstance>("Instanced").get_Material()->GetTextureOffset(), (Vector2{0, 1}));
    // 45 degrees give half a repeat, so a whole one takes 90 by default. Own's first material and
    // Instanced's Source also come from materials/Unlit, and their zeros show that no driver moved
    // the shared material.
    EXPECT_EQ(stage.Get<Renderer>("Belt").SharedMaterial()->GetTextureOffset(), (Vector2{0.5f, 0}));
    EXPECT_EQ(stage.Get<MaterialInstance>("Instanced").Source->GetTextureOffset(), (Vector2{0, 0}));
}

TEST(RotatorTextureOffset, NoDegreesPerRepeatIsAnErrorAndMovesNothing) {
    Stage stage(R"(
- {prefab: LevelRig}
- name: Belt
  components:
    MeshRenderer: {Material: materials/Unlit}
    Rotator: {Angle: 45}
    RotatorTextureOffset: {SourceRotator: ., TargetRenderer: ., DegreesPerRepeat: 0}
)");
    stage.Step();
    // The angle is divided by DegreesPerRepeat, so a zero has to be caught before it can put an
    // infinite offset into the material.
    EXPECT_EQ(stage.Get<Renderer>("Belt").SharedMaterial()->GetTextureOffset(), (Vector2{0, 0}));
    EXPECT_TRUE(stage.TakeError("DegreesPerRepeat"));
}

TEST(TextureAssigner, GoesRoundItsTextures) {
    Stage stage("- {name: Sign, components: {TextureAssigner: {TargetMaterial: materials/Unlit}}}");
    TextureAssigner& assigner = stage.Get<TextureAssigner>("Sign");
    EXPECT_THROW(assigner.NextTexture(), IndexError);
    for (int width = 1; width <= 3; ++width) assigner.Textures.push_back(Texture::Create(assigner, width, 1));
    // The widths tell the textures apart. NextTexture moves on before it assigns, so the first
    // call shows the second texture and the third call wraps round to the first.
    for (const int width : {2, 3, 1, 2}) {
        assigner.NextTexture();
        EXPECT_EQ(assigner.TargetMaterial->GetTexture()->Width(), width);
    }
}

}  // namespace
