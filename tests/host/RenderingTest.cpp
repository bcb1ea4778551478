/*
 * Draws small scenes and checks single pixels of the resulting picture. The Rendering fixture puts
 * a main camera for layer 0 in front of each scene, so a world position (x, y) lands on pixel (50
 * + 10x, 50 + 10y), counted from the bottom left. Load replaces the scene and steps once,
 * Screenshot draws it, and Shows compares a pixel with a colour. Other tests count uploads to the
 * graphics device or look for shader errors in the log.
 */
#include "engine/graphics/Overlay.h"
#include "engine/graphics/assets/Material.h"
#include "engine/graphics/assets/Mesh.h"
#include "engine/graphics/renderers/MeshRenderer.h"
#include "engine/graphics/renderers/TextMesh.h"
#include "engine/input/Camera.h"
#include "host/gl/GlDevice.h"
#include "tests/support/Pixels.h"
#include "tests/support/Stage.h"

namespace {

using namespace engine;
using namespace test;

/// A screen of 100 x 100 pixels, whose camera shows the world from -5 to 5: ten pixels to a unit.
class Rendering : public testing::Test {
protected:
    void Load(const std::string& objects) {
        stage.Load(
            "- {name: Camera, tag: MainCamera, position: [0, 0, -10], components: {Camera: {CullingMask: [0]}}}\n" +
            objects);
        stage.Step();
    }

    /// A solid square of an exact colour. `more` is further keys of its object.
    static std::string Square(std::string_view name, float size, std::string_view material,
                              std::string_view more = "") {
        // Doubled braces are literal ones for Format. An empty material or more leaves a trailing
        // comma, which YAML allows in a flow mapping.
        return Format(
            "- {{name: {}, components: {{MeshRenderer: {{Mesh: {{Size: [{}, {}, 0.1]}},"
            " Material: {{base: materials/Plain, _Blend2: 1, {}}}}}}}, {}}}\n",
            name, size, size, material, more);
    }

    Stage stage{StageOptions{.screenWidth = 100, .screenHeight = 100}};
};

TEST_F(Rendering, NearerThingsHideFartherOnesAndGlassBlendsFromFarToNear) {
    // The glass is listed nearest first, so drawing in scene order would give a different blend.
    // The squares span pixels 45 to 55, 40 to 60, 30 to 70 and 10 to 90.
    Load(Square("NearGlass", 1, "Shader: shaders/Translucent, _Color: [1, 1, 1, 0.5]", "position: [0, 0, -2]") +
         Square("FarGlass", 2, "Shader: shaders/Translucent, _Color: [0, 0, 1, 0.5]", "position: [0, 0, -1]") +
         Square("Near", 4, "_Color: [1, 0, 0]") + Square("Far", 8, "_Color: [0, 1, 0]", "position: [0, 0, 1]"));
    const Image picture = Screenshot();
    EXPECT_TRUE(Shows(picture, {95, 50}, Color::Black()));
    EXPECT_TRUE(Shows(picture, {80, 50}, Color::Green()));
    EXPECT_TRUE(Shows(picture, {65, 50}, Color::Red()));
    // Half blue over red gives (0.5, 0, 0.5), and half white over that gives (0.75, 0.5, 0.75).
    // Blending the white first would end at (0.5, 0.25, 0.75).
    EXPECT_TRUE(Shows(picture, {57, 50}, {0.5f, 0, 0.5f}));
    EXPECT_TRUE(Shows(picture, {50, 50}, {0.75f, 0.5f, 0.75f}));
}

TEST_F(Rendering, ALaterCameraDrawsItsLayersOverAnEarlierOneUnlessItClears) {
    // Badge lies behind World, at z = 5, and shows only because the Top camera clears the depth
    // before drawing its own layer.
    Load(
        "- {name: Top, position: [0, 0, -10], components: {Camera: {Depth: 1, ClearFlags: Depth, CullingMask: [UI],"
        " BackgroundColor: [0, 0, 1]}}}\n" +
        Square("World", 8, "_Color: [1, 0, 0]") +
        Square("Badge", 2, "_Color: [0, 1, 0]", "layer: UI, position: [0, 0, 5]"));
    EXPECT_TRUE(Shows(Screenshot(), {50, 50}, Color::Green()));
    EXPECT_TRUE(Shows(Screenshot(), {80, 50}, Color::Red()));

    stage.Get<Camera>("Top").ClearFlags = CameraClearFlags::SolidColor;
    EXPECT_TRUE(Shows(Screenshot(), {80, 50}, Color::Blue()));
    // Top now draws first, so the main camera clears its picture away, and the main camera's mask
    // leaves out Badge.
    stage.Get<Camera>("Top").Depth = -1;
    EXPECT_TRUE(Shows(Screenshot(), {50, 50}, Color::Red()));
}

TEST_F(Rendering, FacesAreLitByTheirDirectionAlsoOnAMirroredObject) {
    Load(R"(
- name: Block
  components:
    MeshRenderer:
      Mesh: {Size: [4, 4, 4]}
      Material: {base: materials/Plain, _Tint1: [1, 0, 0], _Tint2: [0, 1, 0], _Tint3: [0, 0, 1], _Tint8: [0, 0, 0]}
)");
    Transform& camera = stage.Find("Camera").GetTransform();
    // From this corner the camera sees the top, the -x face and the -z face at once.
    camera.SetPosition({-10, 10, -10});
    camera.LookAt(Vector3::Zero());
    // A negative scale reverses the winding of the triangles and makes the mesh's +x face look
    // towards -x. The colours must go by the direction in the world, so both passes expect the
    // same picture.
    for (const float mirror : {1.0f, -1.0f}) {
        stage.Find("Block").GetTransform().SetLocalScale({mirror, 1, 1});
        const Image picture = Screenshot();
        EXPECT_TRUE(Shows(picture, stage.ScreenPoint({0, 2, 0}), Color::Red()));
        EXPECT_TRUE(Shows(picture, stage.ScreenPoint({-2, 0, 0}), Color::Green()));
        EXPECT_TRUE(Shows(picture, stage.ScreenPoint({0, 0, -2}), Color::Blue()));
    }
}

TEST_F(Rendering, EachOfSixClipPlanesCutsAwayWhatLiesBehindIt) {
    for (int plane = 1; plane <= 6; ++plane) {
        // The plane [1, 0, 0, 1] keeps x >= 1, which begins at pixel 60; the two samples lie at x
        // = 0.8 and x = 1.2.
        Load(Square("Wall", 8, Format("_ClipPlane{}: [1, 0, 0, 1]", plane)));
        const Image picture = Screenshot();
        EXPECT_TRUE(Shows(picture, {58, 50}, Color::Black())) << plane;
        EXPECT_TRUE(Shows(picture, {62, 50}, Color::White())) << plane;
    }
}

TEST_F(Rendering, ACameraFillsARenderTextureThatCanBeShownAndRead) {
    Load(
        "- {name: Spy, position: [0, 0, -10], components: {Camera: {CullingMask: [UI], BackgroundColor: [0, 0, "
        "1]}}}\n" +
        Square("Secret", 5, "_Color: [0, 1, 0]", "layer: UI, position: [2.5, 2.5, 0]") + Square("Monitor", 4, ""));
    Camera& spy = stage.Get<Camera>("Spy");
    // From here on Spy draws into the texture instead of the screen.
    spy.TargetTexture = RenderTexture::Create(spy, 32, 32);
    stage.Get<Renderer>("Monitor").OwnMaterial()->SetTexture(Material::kMainTexture, spy.TargetTexture);
    stage.Step(3);
    const Image picture = Screenshot();
    // Secret fills the upper right quarter of Spy's view, and Monitor shows that view on pixels 30
    // to 70. Pixel (80, 80) lies where Secret would appear if it were drawn straight to the
    // screen.
    EXPECT_TRUE(Shows(picture, {60, 60}, Color::Green()));
    EXPECT_TRUE(Shows(picture, {40, 60}, Color::Blue()));
    EXPECT_TRUE(Shows(picture, {80, 80}, Color::Black()));

    // ReadPixels is given no source and reads from the active render texture, so this has to come
    // first.
    RenderTexture::SetActive(spy.TargetTexture);
    const Ref<Texture> copy = Texture::Create(spy, 32, 32, TextureFormat::RGB24);
    // Reading starts at pixel 12 of 32, so the border between blue and green at 16 moves to 4.
    // Only 20 pixels each way exist in the source, which leaves pixel 25 untouched.
    copy->ReadPixels({12, 12, 32, 32});
    const Image decoded = Image::Decode(copy->EncodeToPng());
    EXPECT_TRUE(Shows(decoded, {3, 3}, Color::Blue()));
    EXPECT_TRUE(Shows(decoded, {4, 4}, Color::Green()));
    EXPECT_TRUE(Shows(decoded, {25, 25}, Color::White())) << "beyond the source, the texture stays as it was";
}

TEST_F(Rendering, TextFillsItsBoundsAndFollowsChanges) {
    Load(
        "- {name: Label, components: {TextMesh: {Text: \"\\u2588\", FontSize: 40, CharacterSize: 0.1, Color: [1, 0, "
        "0]}}}");
    TextMesh& label = stage.Get<TextMesh>("Label");
    // The full block character fills its cell, so the colour must change right at the edge of the
    // bounds.
    const float right = stage.ScreenPoint(label.GetBounds().Max()).x;
    EXPECT_TRUE(Shows(Screenshot(), {right - 2, 50}, Color::Red()));
    EXPECT_TRUE(Shows(Screenshot(), {right + 2, 50}, Color::Black()));

    // The block in the middle covers the centre, while the character on either side is a single
    // horizontal stroke with nothing below it.
    label.Text = "\u4e00\u2588\u4e00";  // the strokes come from the fallback font
    label.Font = Font::Default();
    label.Color = Color::Green();
    EXPECT_TRUE(Shows(Screenshot(), {50, 40}, Color::Green()));
    EXPECT_TRUE(Shows(Screenshot(), {80, 35}, Color::Black()));
}

TEST_F(Rendering, LinesParticlesAndTheOverlayShow) {
    Load(R"(
- {name: Line, components: {LineRenderer: {Material: materials/Line, Positions: [[-4, -3, 0], [4, -3, 0]], StartWidth: 1}}}
- name: Dot
  position: [3, 3, 0]
  components:
    ParticleSystem: {Material: materials/Particle, Burst: 1, Rate: 0, Speed: [0, 0], Size: [2, 2], Color: [0, 1, 0],
                     AlphaOverLife: [[0, 1]]}
)");
    Overlay::SetClip(Rect{0, 0, 10, 100});
    Overlay::DrawRect({0, 0, 20, 20}, Color::Red());
    const Image picture = Screenshot();
    // The line runs at y = -3 with a width of 1, so it covers pixels 15 to 25.
    EXPECT_TRUE(Shows(picture, {50, 24}, Color::White()));
    EXPECT_TRUE(Shows(picture, {50, 26}, Color::Black()));
    EXPECT_TRUE(Shows(picture, {80, 80}, Color::Green()));
    // The dot has a radius of 10 pixels around (80, 80), and this corner of its square is about
    // 12.7 away.
    EXPECT_TRUE(Shows(picture, {71, 71}, Color::Black())) << "a dot is round";
    // The overlay measures y from the top, so its square reaches down to pixel row 80; the clip
    // cuts it off at x = 10.
    EXPECT_TRUE(Shows(picture, {5, 90}, Color::Red()));
    EXPECT_TRUE(Shows(picture, {15, 90}, Color::Black()));
}

TEST_F(Rendering, TheLoadingIndicatorShowsOverEverything) {
    // The wall fills the whole view with black, so a difference between the pictures must come
    // from the indicator.
    Load(Square("Wall", 10, "_Color: [0, 0, 0]"));
    const Image without = Screenshot();
    Device::Get().LoadingIndicatorShown = true;
    EXPECT_NE(Screenshot().bytes, without.bytes);
}

TEST_F(Rendering, OnlyWhatChangesIsUploadedAgainAndNoDeviceOpensUnasked) {
    const host::GlDevice* device = nullptr;
    Graphics::SetDeviceSource([&device] {
        std::unique_ptr<host::GlDevice> opened = host::OpenOffscreenDevice();
        // The graphics system receives ownership of the device; this pointer merely observes it
        // and also tells whether the device was opened.
        device = opened.get();
        return opened;
    });
    Load(Square("Wall", 8, "") + "- {name: Label, components: {TextMesh: {Text: Hi}}}");
    // Loading and stepping a scene must not open a device as long as nothing is drawn.
    EXPECT_EQ(device, nullptr);

    Graphics::SetDrawEveryFrame(true);
    stage.Step();
    const int uploads = device->UploadCount();
    stage.Step(3);
    EXPECT_EQ(device->UploadCount(), uploads);

    Mesh& mesh = *stage.Get<MeshRenderer>("Wall").Mesh;
    mesh.SetColors(std::vector<Color>(mesh.Vertices().size(), Color::Red()));
    stage.Get<TextMesh>("Label").SetEnabled(false);
    stage.Step();
    // The one extra upload is for the recoloured mesh. Hiding the label changes what is drawn but
    // must not upload anything.
    EXPECT_EQ(device->UploadCount(), uploads + 1);
    EXPECT_TRUE(Shows(Graphics::ReadScreen(), {50, 50}, Color::Red()));
}

TEST_F(Rendering, ABrokenShaderIsReportedOnceAndTheRestIsDrawn) {
    stage.Write("shaders/Broken.glsl", "void main() { nonsense }");
    // This shader includes itself, so resolving its includes has to come to an end. Missing, in
    // the loop below, has no file written for it.
    stage.Write("shaders/Ring.glsl", "#include \"shaders/Ring.glsl\"");
    for (const std::string source : {"Broken", "Ring", "Missing"}) {
        Load(Square("Good", 4, "") +
             Square("Bad", 8, "Shader: {base: shaders/Surface, Source: shaders/" + source + "}"));
        Screenshot();
        // This is the second drawing of the same scene, yet the error must have been logged once.
        // Good must show although Bad covers the same pixels.
        EXPECT_TRUE(Shows(Screenshot(), {50, 50}, Color::White()));
        EXPECT_EQ(stage.CountLogged("shaders/" + source + ".glsl) does not compile"), 1);
        EXPECT_TRUE(stage.TakeError("does not compile"));
    }
}

TEST_F(Rendering, EveryShippedShaderCompilesWithAllItsFeatures) {
    std::string scene;
    for (const char* name : {"Additive", "Fade", "Halo", "HeightField", "HeightPlane", "Interface", "PhaseCycle",
                             "Reflected", "Sky", "SkyLights", "Surface", "Text", "Translucent", "Unlit", "Water"}) {
        scene += Format("- {{components: {{MeshRenderer: {{Mesh: {{}}, Material: {{Shader: shaders/{}}}}}}}}}\n", name);
    }
    Load(scene);
    Screenshot();
    for (const Ref<Renderer>& renderer : Scene::FindObjectsOfType<Renderer>()) {
        Material& material = *renderer->OwnMaterial();
        for (const ShaderValue& property : material.GetShader()->Properties) {
            // Every property gets both its own value and a texture, whatever its kind, so that
            // features depending on a set property are compiled too. The earlier screenshot covers
            // the shaders before that.
            material.SetVector(property.name, property.Resolve());
            material.SetTexture(property.name, Texture::Create(renderer, 1, 1));
        }
    }
    Screenshot();
}

}  // namespace
