/*
 * Loads small YAML scenes into a Stage, steps it and reads back meshes, texts, colours and switch
 * weights to check the interface widgets. A test writes any assets of its own first, loads the
 * scene, steps so that the components can start and lay themselves out, and then reads or changes
 * components by object name. Clicks and finished sequences are observed through a Switchable,
 * whose Weight goes from 0 to 1 when an action calls TurnOn. The button tests share a fixture with
 * two overlapping buttons at different depths.
 */
#include <gtest/gtest.h>

#include "engine/graphics/assets/Material.h"
#include "engine/graphics/assets/Mesh.h"
#include "engine/graphics/assets/Texture.h"
#include "engine/graphics/renderers/MeshRenderer.h"
#include "engine/graphics/renderers/TextMesh.h"
#include "game/flow/level/LevelRegistry.h"
#include "game/flow/support/ResourceText.h"
#include "game/frontend/layout/LayoutElement.h"
#include "game/frontend/widgets/LabelDrivers.h"
#include "game/frontend/widgets/LevelTitleCard.h"
#include "game/frontend/widgets/LocalizedTextLabel.h"
#include "game/frontend/widgets/ToggleButton.h"
#include "game/frontend/widgets/UISprite.h"
#include "game/mechanisms/movers/Switchable.h"
#include "tests/game/frontend/SceneWithUI.h"
#include "tests/support/Stage.h"

namespace {

using namespace engine;
using namespace game;
using test::SceneWithUI;
using test::Stage;

// Box fits its content, so its Width reports the size that the sprite Face worked out. The atlas
// object is passed as otherObjects and lands beside the rig, and AtlasName ties it to the files
// that LoadWithAtlas writes.
const std::string kOwnAtlas = SceneWithUI(
    R"([{name: Box, components: {LayoutElement: {WidthMode: FitContent, HeightMode: FitContent}},
         children: [{name: Face, prefab: ui/Sprite, components: {UISprite: {Atlas: Own, FrameName: Gull}}}]}])",
    "{name: Own, components: {SpriteAtlas: {AtlasName: Own}}}");

// Both files have to be written before Load, because the scene refers to them through the atlas
// name Own. The description may be malformed; the material just inherits from the interface's.
void LoadWithAtlas(Stage& stage, std::string_view description) {
    stage.Write("atlases/Own.json", description);
    stage.Write("atlases/OwnMaterial.yaml", "base: materials/Interface");
    stage.Load(kOwnAtlas);
    stage.Step();
}

// Some numbers are quoted and some are not, so the atlas reader has to take both forms. Gull
// covers 64 x 32 pixels at (64, 32) in a sheet of 256 x 128.
constexpr const char* kDescription = R"({"meta": {"size": {"w": 256, "h": "128"}, "scale": "1"},
                                         "frames": {"Gull": {"frame": {"x": 64, "y": 32, "w": 64, "h": 32}}}})";

TEST(UISprite, DrawsItsFrameAtTheAtlasScale) {
    Stage stage;
    LoadWithAtlas(stage, kDescription);
    const Mesh& mesh = *stage.Get<MeshFilter>("Face").Mesh;
    // The 64 x 32 frame at scale 1 is drawn 32 x 16 units large about its centre, which puts the
    // last corner at (16, 8).
    EXPECT_EQ(mesh.Vertices().back(), (Vector3{16, 8, 0}));
    // Texture coordinates are pixels divided by the sheet's size: 64/256 and 32/128 both give
    // 0.25, and the opposite corner (128, 64) gives 0.5 on both axes.
    EXPECT_EQ(mesh.Uv().front(), (Vector2{0.25f, 0.25f}));
    EXPECT_EQ(mesh.Uv().back(), (Vector2{0.5f, 0.5f}));

    // Box's alpha has to reach its child Face. The mesh reference was taken before this change, so
    // the sprite must recolour that same mesh in place. At 0.002 the renderer is switched off too,
    // although the vertices still carry the exact alpha.
    stage.Get<LayoutElement>("Box").Alpha = 0.002f;
    stage.Step(2);
    EXPECT_EQ(mesh.Colors().front().a, 0.002f);
    EXPECT_FALSE(stage.Get<MeshRenderer>("Face").IsEnabled());
}

TEST(SpriteAtlas, TakesTheHighResolutionOnlyOnADenseTablet) {
    // Height alone does not decide: 1242 x 2208 is taller than 1536 x 2048 and still gets scale 1.
    const struct { int width, height, scale; } cases[] = {{768, 1024, 1}, {1242, 2208, 1}, {1536, 2048, 2}};
    for (const auto& c : cases) {
        Stage stage(SceneWithUI("[]"), {.screenWidth = c.width, .screenHeight = c.height});
        const SpriteAtlas& atlas = stage.Get<SpriteAtlas>("UIRoot");
        EXPECT_EQ(atlas.get_Table().get_Scale(), c.scale);
        EXPECT_EQ(atlas.get_Material()->GetTexture()->Width(), 512 * c.scale);
    }

    // Own comes without an @2x description, so on the dense screen the missing file is logged and
    // the plain one is used. The frame still measures 64 / 2 = 32 units.
    Stage stage({.screenWidth = 1536, .screenHeight = 2048});
    LoadWithAtlas(stage, kDescription);
    EXPECT_TRUE(stage.TakeError("atlases/Own@2x"));
    EXPECT_EQ(stage.Get<LayoutElement>("Box").Width, 32);
}

TEST(SpriteAtlas, AMalformedDescriptionIsLoggedAndTheGameGoesOn) {
    // In turn: cut off JSON, a list instead of a map, no meta, a sheet of zero width, a zero
    // scale, and a frame with a fractional x and no y, w or h.
    for (const char* description :
         {"{", "[]", R"({"frames": {}})", R"({"frames": {}, "meta": {"size": {"w": 0, "h": 1}, "scale": 1}})",
          R"({"frames": {}, "meta": {"size": {"w": 1, "h": 1}, "scale": 0}})",
          R"({"frames": {"Gull": {"frame": {"x": 0.5}}}, "meta": {"size": {"w": 1, "h": 1}, "scale": 1}})"}) {
        Stage stage;
        LoadWithAtlas(stage, description);
        EXPECT_TRUE(stage.TakeError("atlases/Own")) << description;
        // The atlas ends up without Gull, so the sprite's lookup fails with a message and Box has
        // nothing to fit, which leaves its width at 0.
        EXPECT_GT(stage.CountLogged("no frame Gull"), 0);
        EXPECT_EQ(stage.Get<LayoutElement>("Box").Width, 0);
    }
}

TEST(LocalizedTextLabel, ShowsTheLanguagesTextInItsFontAndSize) {
    Stage stage({.language = "ru"});
    // The text file is written before the scene that names it. Only the key sea exists, so the
    // label Optional asks for one that is absent.
    stage.Write("text/Own.csv", "key,note,English,Russian\nsea,,sea,море\n");
    stage.Load(R"(
      - name: Rig
        prefab: LevelRig
        components:
          LevelController:
            LocalizationText: text/Own
            LanguageFonts:
              - {Language: English, PrimaryFont: fonts/Default, SecondaryFont: fonts/Title, TertiaryFont: fonts/Bold}
              - {Language: Russian, PrimaryFont: fonts/Bold, SecondaryFont: fonts/Title, TertiaryFont: fonts/Bold, SizeScale: 0.5}
      - name: Plain
        prefab: ui/Label
        components: {TextMesh: {FontSize: 25}, Switchable: {}, LocalizedTextLabel: {Key: <sea>, Case: Upper, Fader: .}}
      - name: Optional
        prefab: ui/Label
        components: {TextMesh: {FontSize: 25}, LocalizedTextLabel: {Key: <gone>, OptionalFont: true}}
    )");
    stage.Step();

    const TextMesh& plain = stage.Get<TextMesh>("Plain");
    const TextMesh& optional = stage.Get<TextMesh>("Optional");
    // Upper casing has to work on Cyrillic letters as well. Russian's SizeScale of 0.5 turns the
    // size 25 into 12.5, which ends up as 12.
    EXPECT_EQ(plain.Text, "МОРЕ");
    EXPECT_EQ(plain.FontSize, 12);
    EXPECT_NE(plain.Font, optional.Font);
    // A key without a text is shown as it stands, and logged once. With OptionalFont set, this
    // label keeps its size of 25 and does not share Plain's replaced font.
    EXPECT_EQ(optional.Text, "<gone>");
    EXPECT_EQ(stage.CountLogged("no text for the key <gone>"), 1);
    EXPECT_EQ(optional.FontSize, 25);
    EXPECT_GT(stage.Get<LocalizedTextLabel>("Plain").GetPreferredSize().x, 24);

    // Plain is its own Fader, and its Switchable starts at weight 0, so the text is hidden. A
    // weight of 0.5 shows it again with that weight as the material's alpha.
    EXPECT_FALSE(plain.IsEnabled());
    stage.Get<Switchable>("Plain").Weight = 0.5f;
    stage.Step();
    EXPECT_TRUE(plain.IsEnabled());
    EXPECT_EQ(plain.SharedMaterial()->GetColor().a, 0.5f);
}

TEST(LevelTitleCard, EveryLevelHasItsTextsOnItsChaptersLabels) {
    Stage stage(SceneWithUI("[]"));
    stage.Step();
    LevelTitleCard& card = stage.Get<LevelTitleCard>("TitleCard");
    for (const auto& [id, record] : LevelRegistry::get_Instance().get_Records()) {
        if (id == LevelId::Start) continue;
        card.ShowLevel(id);
        // Levels of the second chapter fill a pair of labels of their own, the others fill three.
        for (const auto& label : record.IsSecondChapter
                                     ? std::vector{card.SecondChapterLabel, card.SecondTitleLabel}
                                     : std::vector{card.ChapterLabel, card.TitleLabel, card.SubtitleLabel}) {
            // A lookup that fails returns the key itself, in angle brackets, so a leading '<'
            // means that a text is missing.
            EXPECT_FALSE(label->Text->Text.starts_with('<')) << label->Key;
        }
    }
    // These keys are left over from the last level of each kind that the loop showed, so they
    // change when the registry's final levels do. Showing a level of one kind leaves the other
    // kind's labels alone.
    EXPECT_EQ(card.SecondChapterLabel->Key, "<reach.8>");
    EXPECT_EQ(card.TitleLabel->Key, "<level.skittles.title>");

    // An inactive label is passed over: the chapter label moves on to Boathouse's key while the
    // subtitle keeps the one from before.
    card.SubtitleLabel->GetGameObject().SetActive(false);
    card.ShowLevel(LevelId::Boathouse);
    EXPECT_EQ(card.ChapterLabel->Key, "<harbour.2>");
    EXPECT_EQ(card.SubtitleLabel->Key, "<level.skittles.subtitle>");
}

TEST(LabelDrivers, ShowTheGamesNameAndTheBuildTag) {
    // The objects are pasted into the same flow list as the rig, so they are separated by commas
    // rather than written as dashes.
    Stage stage(SceneWithUI("[]", R"(
      {name: Name, prefab: ui/Label, components: {StartLocalizedText: {Label: .}}},
      {name: Build, prefab: ui/Label, components: {BuildTagLabel: {Prefix: "build "}}})"));
    stage.Step();
    EXPECT_EQ(stage.Get<TextMesh>("Name").Text, "Sightline");
    EXPECT_EQ(stage.Get<TextMesh>("Build").Text, "build " + ResourceText::get_BuildTag());
}

TEST(TextCycler, ShowsEachKeyAndThenFinishes) {
    // Advance does not change the text itself. While keys remain it runs Next, which calls back
    // into ShowNext; after the last key it runs Finish, which turns the Switchable on.
    Stage stage(SceneWithUI("[]", R"(
      {name: Words, prefab: ui/Label, components: {Switchable: {},
       TextCycler: {Keys: [a, b, c], Label: ., ResetOnStart: true, NextActions: Next, FinishActions: Finish}}},
      {name: Next, components: {ActionListComponent: {Sequence: {Actions: [
        {Target: Words, ComponentTypeName: TextCycler, MethodName: ShowNext}]}}}},
      {name: Finish, components: {ActionListComponent: {Sequence: {Actions: [
        {Target: Words, ComponentTypeName: Switchable, MethodName: TurnOn}]}}}})"));
    stage.Step();
    TextCycler& cycler = stage.Get<TextCycler>("Words");
    for (const char* text : {"a", "b", "c"}) {
        EXPECT_EQ(stage.Get<TextMesh>("Words").Text, text);
        EXPECT_EQ(stage.Get<Switchable>("Words").Weight, 0);
        // From "a", the first two calls show "b" and "c", and the third finishes. No step follows
        // before the checks, so the action lists have to run within the call.
        cycler.Advance();
    }
    EXPECT_EQ(stage.Get<Switchable>("Words").Weight, 1);
    // Going past the last key keeps the last text instead of wrapping round to "a".
    cycler.ShowNext();
    EXPECT_EQ(stage.Get<TextMesh>("Words").Text, "c");
}

/// Two buttons of 100 x 100 in the middle of the screen, each of which switches itself on.
class Buttons : public testing::Test {
protected:
    // Doubled braces come out as single ones in the YAML. The depth becomes the button's z, and
    // `fields` is appended to the component's own settings and may be empty.
    static std::string Button(std::string_view name, std::string_view type, int depth, std::string_view fields) {
        return Format(
            R"({{name: {0}, position: [0, 0, {2}], children: [{{name: {0}Face, prefab: ui/Sprite}}], components: {{
            LayoutElement: {{Width: 100, Height: 100, HorizontalAnchor: Center, VerticalAnchor: Center}}, Switchable: {{}},
            {1}: {{Actions: {{Actions: [{{Target: ., ComponentTypeName: Switchable, MethodName: TurnOn}}]}}, {3}}}}}}})",
            name, type, depth, fields);
    }
    void SetUp() override { stage.Step(); }
    // Reading also resets the weight to 0, so each call tells only of clicks since the previous
    // one.
    bool WasClicked(std::string_view name) { return std::exchange(stage.Get<Switchable>(name).Weight, 0) == 1; }

    // Half of a 768 x 1024 screen, where both buttons are anchored.
    static constexpr Vector2 kMiddle{384, 512};
    Stage stage{
        SceneWithUI(Format("[{}, {}]", Button("Far", "ToggleButton", 2, "OnFrameName: Boat, OffFrameName: None"),
                           Button("Near", "TouchButton", 1, "")))};
};

TEST_F(Buttons, TheNearerOneTakesTapsWithinItsMarginWhileItIsOpaque) {
    // The hit area ends between 113 and 115 pixels from the middle, well outside the face. At 115
    // the far button misses as well, so a tap there reaches neither.
    for (const auto& [offset, hit] : {std::pair{Vector2{113, 113}, true}, {{-113, 0}, true}, {{115, 0}, false}}) {
        stage.Tap(kMiddle + offset);
        EXPECT_EQ(WasClicked("Near"), hit) << Format("{}", offset);
        EXPECT_FALSE(WasClicked("Far"));
    }
    // Slightly below full alpha is enough for the near button to let the tap through to the one
    // behind it.
    stage.Get<LayoutElement>("Near").Alpha = 0.99f;
    stage.Tap(kMiddle);
    EXPECT_FALSE(WasClicked("Near"));
    EXPECT_TRUE(WasClicked("Far"));
}

TEST_F(Buttons, APressTintsAndOnlyAReleaseInsideClicks) {
    const UISprite& face = stage.Get<UISprite>("NearFace");
    stage.Press(kMiddle);
    stage.Wait(1);  // long enough to count as a drag
    EXPECT_EQ(face.AppliedColour, Color::Gray());
    // Sliding off removes the tint but does not cancel the press: coming back before the release
    // still clicks.
    stage.Move({10, 10});
    EXPECT_EQ(face.Colour, Color::White());
    stage.Release(kMiddle);
    EXPECT_TRUE(WasClicked("Near"));

    stage.Press(kMiddle);
    stage.Release({10, 10});
    EXPECT_FALSE(WasClicked("Near"));
    EXPECT_EQ(face.Colour, Color::White());
}

TEST_F(Buttons, AToggleFlipsOnEveryTapAndShowsTheFramesThatExist) {
    // With the near button gone, taps reach the toggle behind it.
    stage.Find("Near").SetActive(false);
    for (const bool state : {true, false}) {
        stage.Tap(kMiddle);
        EXPECT_TRUE(WasClicked("Far"));
        EXPECT_EQ(stage.Get<ToggleButton>("Far").get_State(), state);
        // The first tap turns the toggle on and shows Boat. The second turns it off, and as there
        // is no frame called None, Boat stays.
        EXPECT_EQ(stage.Get<UISprite>("FarFace").FrameName, "Boat");
    }
}

}  // namespace
