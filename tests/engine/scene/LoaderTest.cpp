/*
 * Checks how scenes and prefabs written as YAML become live components. The fixture registers Boat
 * and Crate and writes one prefab before a test's body runs. A test then loads a short scene
 * through the stage and compares fields as JSON, or expects a ContentError whose text names file
 * and line. Later tests turn to asset files, to assets created at run time and to the level
 * printed in the content guide.
 */
#include <gmock/gmock.h>

#include <filesystem>

#include "engine/core/storage/Files.h"
#include "engine/core/types/TypeRegistry.h"
#include "engine/core/types/Values.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Color.h"
#include "engine/scene/content/Resources.h"
#include "tests/support/Near.h"
#include "tests/support/Paths.h"
#include "tests/support/Stage.h"

namespace test {
namespace {

using namespace engine;
using testing::HasSubstr;
using testing::ThrowsMessage;

// The values are separate bits, so a list of names can be joined into one value: [Calm, 4] becomes
// 1 | 4 = 5.
enum class Mood { Calm = 1, Stormy = 4 };

struct Cargo {
    static void Describe(TypeBuilder<Cargo>&) {}
    // Boat::Hold owns its items as Cargo and deletes them through this type, so the destructor has
    // to be virtual.
    virtual ~Cargo() = default;
};

struct Crate : Cargo {
    static void Describe(TypeBuilder<Crate>& type) {
        type.Base<Cargo>();
        type.Field("Owner", &Crate::Owner);
    }
    Ref<GameObject> Owner;
};

struct Boat : Behaviour {
    static void Describe(TypeBuilder<Boat>& type) {
        type.Base<Behaviour>();
        type.Field("Speed", &Boat::Speed);
        type.Field("Oars", &Boat::Oars);
        // Content uses the registered name: the key is Mood although the member is called Weather.
        type.Field("Mood", &Boat::Weather);
        type.Field("Paint", &Boat::Paint);
        type.Field("Curve", &Boat::Curve);
        type.Field("Mast", &Boat::Mast);
        type.Field("Tug", &Boat::Tug);
        type.Field("Chart", &Boat::Chart);
        type.Field("Hold", &Boat::Hold);
        // Registered as state, not as a field: a scene may set it, yet a copy starts again from 0.
        type.State("Trips", &Boat::Trips);
    }
    float Speed = 1;
    int Oars = 2;
    Mood Weather = Mood::Calm;
    Color Paint;
    AnimationCurve Curve;
    Ref<Transform> Mast;
    Ref<Boat> Tug;
    Ref<TextAsset> Chart;
    std::vector<std::unique_ptr<Cargo>> Hold;
    int Trips = 0;
};

struct Loader : testing::Test {
    Loader() {
        // Members are built before the constructor's body, so the stage already exists here. Mast
        // and Owner name objects inside the prefab, which shows where such names lead once an
        // instance has another name than Hull.
        stage.Write("prefabs/Skiff.yaml", R"(
            name: Hull
            components: {Boat: {Speed: 3, Oars: 4, Mast: Mast, Hold: [{type: Crate, Owner: Hull}]}}
            children: [{name: Mast, position: [0, 2, 0], children: [{name: Flag}]}])");
    }

    // The path passes through members, list indices and references alike, so "Tug.Mood" reads the
    // Mood of the boat that Tug points to.
    std::string Json(std::string_view object, std::string_view path) {
        return ToJson(FollowPath(Value::Of(stage.Get<Boat>(object)), path));
    }

    Stage stage{{.registerTypes = [](TypeRegistry& types) {
        types.Add<Boat>();
        types.Add<Crate>();
    }}};
};

TEST_F(Loader, ReadsEachKindOfValue) {
    stage.Write("text/Chart.txt", "shoals");
    // One object carries two Boats here. The part after # tells them apart, and "A:Boat#tug"
    // refers to the second.
    stage.Load(R"(
        - name: A
          components:
            Boat: {Speed: 0.1, Mood: Stormy, Paint: "#ff000033", Curve: [[0, 0], [2, 4]], Tug: "A:Boat#tug", Chart: text/Chart}
            Boat#tug: {Mood: [Calm, 4], Paint: [0, 1, 0], enabled: false})");
    // The last two digits of the colour are its alpha, 0x33 = 51, and 51 / 255 = 0.2; a colour of
    // three numbers gets alpha 1. Mood is compared as a number, and Mast, which the scene leaves
    // out, is null.
    const std::pair<const char*, const char*> expected[] = {{"Speed", "0.1"},
                                                            {"Mood", "4"},
                                                            {"Paint", "[1, 0, 0, 0.2]"},
                                                            {"Tug", "\"A\""},
                                                            {"Mast", "null"},
                                                            {"Chart.Text", "\"shoals\""},
                                                            {"Tug.Mood", "5"},
                                                            {"Tug.Paint", "[0, 1, 0, 1]"},
                                                            {"Tug.enabled", "false"},
                                                            {"Curve.keys.1.value", "4"}};
    for (const auto& [path, json] : expected) EXPECT_EQ(Json("A", path), json) << path;
    // The straight line from (0, 0) to (2, 4) gives 1 at 0.5, while a curve eased at both ends
    // would give 0.625.
    EXPECT_FLOAT_EQ(stage.Get<Boat>("A").Curve.Evaluate(0.5f), 1);
}

TEST_F(Loader, InstancesMergeWithTheirPrefabAndLookInsideThemselvesFirst) {
    stage.Load(R"(
        - {name: Mast}
        - {name: First, prefab: Skiff, components: {Boat: {Speed: 5, Tug: Second}}}
        - name: Second
          prefab: Skiff
          children: [{name: Mast, scale: [2, 2, 2]}, {name: Mast/Flag, position: [1, 0, 0]}, {name: Oar}]
        - {name: Third, components: {Boat: {Mast: Mast}}}
        - {name: Fourth, components: {Boat: {Mast: Second/Mast}}})");
    const Boat& first = stage.Get<Boat>("First");
    // The instance's own value wins over the prefab's, 5 over 3, and the prefab's wins over the
    // default in the type, 4 over 2.
    EXPECT_EQ(first.Speed, 5);
    EXPECT_EQ(first.Oars, 4);
    // The scene has a Mast at its top as well, but a name from the prefab is looked up inside the
    // instance first. Third is no instance, so there the same name leads to the Mast at the top.
    EXPECT_EQ(first.Mast->GetPath(), "First/Mast");
    // The prefab says Hull, which is its root; in this instance the root is named Second, and the
    // reference follows it.
    EXPECT_EQ(Json("First", "Tug.Hold.0.Owner"), "\"Second\"");
    EXPECT_EQ(stage.Get<Boat>("Third").Mast->GetPath(), "Mast");
    EXPECT_EQ(stage.Get<Boat>("Fourth").Mast->GetPath(), "Second/Mast");
    // Mast keeps its prefab position (0, 2, 0) and gains a scale of 2, so Flag at local x = 1 ends
    // up at (2, 2, 0).
    EXPECT_TRUE(Near(stage.PositionOf("Second/Mast/Flag"), {2, 2, 0}));
    // The entries Mast and Mast/Flag change objects of the prefab, and Oar is new: two children,
    // where plain adding would give four.
    EXPECT_EQ(stage.Find("Second").GetTransform().ChildCount(), 2);
}

TEST_F(Loader, ACopyPointsIntoItselfAndAPrefabIsNoSceneObject) {
    stage.Load(
        "[{name: Tug, components: {Boat: {}}}, {name: A, prefab: Skiff, components: {Boat: {Tug: Tug, Trips: 7}}}]");
    const Ref<Boat> copy = Scene::Instantiate(Ref<Boat>(stage.Get<Boat>("A")));
    // References that point inside the copied object must move to the copy, even the one held by
    // an item of Hold. Tug lies outside it, so the copy shares it with A.
    EXPECT_EQ(copy->Mast->GetPath(), "A(Clone)/Mast");
    EXPECT_EQ(Json("A(Clone)", "Hold.0.Owner"), "\"A(Clone)\"");
    EXPECT_EQ(copy->Tug->GetName(), "Tug");
    EXPECT_EQ(copy->Trips, 0);

    const Ref<GameObject> prefab = Resources::Load<GameObject>("prefabs/Skiff");
    // Tug, A and A(Clone) make three. The loaded prefab has a Boat too, which would be the fourth
    // if it counted as part of the scene.
    EXPECT_EQ(Scene::FindObjectsOfType<Boat>(Search::IncludeInactive).size(), 3U);
    EXPECT_EQ(Scene::Instantiate(prefab)->GetComponent<Boat>()->Speed, 3);
}

TEST_F(Loader, EveryFaultNamesItsFileAndLineAndLeavesTheSceneRunning) {
    stage.Load("- {name: Running}");
    stage.Write("prefabs/Egg.yaml", "name: Egg\nchildren: [{prefab: Hen}]");
    stage.Write("prefabs/Hen.yaml", "name: Hen\n\nchildren: [{prefab: Egg}]");
    const std::pair<std::string, std::string> faults[] = {
        {"{nmae: A}", "Test.yaml:3: unknown key 'nmae'"},
        {"{name: A, name: B}", "Test.yaml:3: the key 'name' is given twice"},
        {"{components: {Barge: {}}}", "Test.yaml:3: unknown component type 'Barge'"},
        {"{components: {Boat: {Sped: 1}}}", "Test.yaml:3: Boat has no field 'Sped'"},
        {"{prefab: Ark}", "Test.yaml:3: unknown prefab"},
        {"{position: [1, 2]}", "Test.yaml:3: expected a Vector3"},
        {"{position: [1, 2, .nan]}", "Test.yaml:3: expected a finite number"},
        {"{layer: 32}", "Test.yaml:3: there is no layer"},
        {"{components: {Boat: {Oars: 1.5}}}", "Test.yaml:3: expected a whole number"},
        {"{components: {Boat: {Oars: 4000000000}}}", "Test.yaml:3: expected a whole number"},
        {"{components: {Boat: {Mood: Foggy}}}", "Test.yaml:3: 'Foggy' is no Mood"},
        {"{components: {Boat: {Hold: [{type: Boat}]}}}", "Test.yaml:3: 'Boat' is no kind of Cargo"},
        {"{components: {Boat: {Tug: Nobody}}}", "Test.yaml:3: dangling reference"},
        {"{components: {Boat: {Tug: Twin}}}", "Test.yaml:3: 'Twin' has no Boat"},
        {"{name: Twin}\n- {components: {Boat: {Mast: Twin}}}", "Test.yaml:4: ambiguous reference"},
        {"{prefab: Egg}", "prefabs/Hen.yaml:3: the prefab 'prefabs/Egg' contains itself"},
        {"{prefab: ../../etc/passwd}", "Test.yaml:3: the path"},
        {"name: Far\n  prefab: ../../etc/passwd", "Test.yaml:4: the path"},
        {"name: Far\n  prefab: Ark", "Test.yaml:4: unknown prefab"},
        {"{components: {Boat: {Chart: /etc/hostname}}}", "Test.yaml:3: the path"},
        {"{name: [}", "Test.yaml:3:"},
        {"&ring {children: [*ring]}", "Test.yaml:3: an alias inside its own anchor"},
        {std::string(500, '['), "Test.yaml:3: nested too deeply"},
    };
    for (const auto& fault : faults) {
        EXPECT_THAT([&] { stage.Load("objects:\n- {name: Twin}\n- " + fault.first); },
                    ThrowsMessage<ContentError>(HasSubstr(fault.second)));
    }
    // After the refused loads a frame must still run, with Running as the one object at the top: a
    // failed load neither replaces the scene nor adds to it.
    stage.Step();
    EXPECT_EQ(Scene::Top().GetTransform().ChildCount(), 1);
    EXPECT_TRUE(Scene::Find("Running"));
}

TEST_F(Loader, RefusesWhatExpandsWithoutBound) {
    std::string aliases = "objects:\n- &a0 {name: A}\n";
    // An entry refers twice to the one before it, so number 39 would expand to 2^39 leaves, about
    // 550 billion, from a few kilobytes of text. The refusal has to come before that expansion is
    // carried out.
    for (int i = 1; i < 40; ++i) {
        aliases += Format("- &a{0} {{children: [*a{1}, *a{1}]}}\n", i, i - 1);
        stage.Write(Format("prefabs/P{}.yaml", i), Format("children: [{{prefab: P{0}}}, {{prefab: P{0}}}]", i - 1));
    }
    stage.Write("prefabs/P0.yaml", "name: Leaf");
    EXPECT_THAT([&] { stage.Load(aliases); }, ThrowsMessage<ContentError>(HasSubstr("without bound")));
    // No prefab here contains itself, so the check for cycles cannot be what stops this one.
    EXPECT_THAT([&] { stage.Load("- {prefab: P39}"); }, ThrowsMessage<ContentError>(HasSubstr("without bound")));
}

TEST_F(Loader, ALinkOutOfTheContentFolderIsRefused) {
    const std::string secret = stage.Data().Write("secret.txt", "secret");
    // The path of Link.txt stays inside the content folder, and only following the link shows that
    // its target does not.
    std::filesystem::create_symlink(secret, stage.GetEngine().Settings().contentFolders.front() + "/Link.txt");
    // Unlike the faults in a scene, this one is not thrown: the reference comes back empty and the
    // refusal is in the log.
    EXPECT_FALSE(Resources::Load<TextAsset>("Link"));
    EXPECT_TRUE(stage.TakeError("leaves the content folder"));
}

TEST_F(Loader, RunTimeAssetsGoWithTheirOwners) {
    stage.Load("[{name: Stays}, {name: Goes}]");
    // Stays outlives the loading of the empty scene and Goes does not, so the asset owned by Stays
    // must remain and the other must be gone.
    Scene::DontDestroyOnLoad(stage.Find("Stays"));
    const Ref<TextAsset> kept = Resources::Create<TextAsset>(stage.Find("Stays"));
    const Ref<TextAsset> freed = Resources::Create<TextAsset>(stage.Find("Goes"));
    stage.Load("[]");
    EXPECT_TRUE(kept && !freed);
}

TEST(ContentGuide, ItsFirstLevelCanBeWalked) {
    const std::string guide = Files::Read(RepositoryFolder() + "/docs/content.md").value();
    // The level is cut from the guide itself, from its first "objects:" line to the fence that
    // closes the block, so the printed example is what gets played. Without that line, substr
    // throws.
    const std::size_t start = guide.find("objects:\n");
    Stage stage(guide.substr(start, guide.find("```", start) - start));
    stage.Wait(1);
    stage.TapOn("Slip");
    stage.Wait(3);
    EXPECT_TRUE(Near(stage.PositionOf("Player"), {3, -3, 3}));
}

}  // namespace
}  // namespace test
