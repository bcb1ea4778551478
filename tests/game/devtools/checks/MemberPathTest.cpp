/*
 * Follows written member paths from a game object to a value or a type, lists the paths and
 * methods that fit given types, and compares vectors by length. The path tests share a scene of
 * one object and compare values as JSON, so that one table holds numbers and strings alike.
 */
#include <gmock/gmock.h>

#include "engine/core/types/Values.h"
#include "game/devtools/checks/Comparers.h"
#include "game/devtools/checks/MemberPathResolver.h"
#include "game/devtools/checks/MethodSignatureLister.h"
#include "game/devtools/prototypes/PrototypeScreens.h"
#include "tests/support/Stage.h"

namespace test {
namespace {

using namespace engine;
using namespace game;
using testing::Contains;
using testing::ElementsAre;
using testing::Not;

// The position (3, 4, 0) has the whole length 5, the root of 9 + 16, so its JSON text compares
// exactly.
constexpr std::string_view kScene = "- {name: A, position: [3, 4, 0], components: {SampleCheckTarget: {Amount: 2}}}";

TEST(MemberPaths, LeadToValuesOrFail) {
    Stage stage(kScene);
    const Ref<GameObject> a = stage.Find("A");
    const std::pair<const char*, const char*> values[] = {{"SampleCheckTarget.Value", "3"},
                                                          {"SampleCheckTarget..Amount.", "2"},
                                                          {"transform.position.magnitude", "5"},
                                                          {"gameObject.name", "\"A\""}};
    for (const auto& [path, json] : values) EXPECT_EQ(ToJson(MemberPathResolver::GetValue(a, path)), json) << path;
    EXPECT_EQ(MemberPathResolver::GetValue(a, "").As<GameObject>(), a.Get());
    // Transform.parent is a real member, but A has no parent: a path that ends in null fails like
    // an unknown name.
    for (const char* path : {"Camera", "_x", "Transform.nope", "Transform.parent"})
        EXPECT_THROW(MemberPathResolver::GetValue(a, path), NullReferenceError) << path;
    EXPECT_THROW(MemberPathResolver::GetValue(a, "."), InvalidOperationError);
    // Types are followed without values, so the missing parent does not matter here.
    EXPECT_EQ(&MemberPathResolver::GetMemberType(a, "Transform.parent.position"), &TypeOf<Vector3>());
}

TEST(MemberPaths, AreListedForTools) {
    Stage stage(kScene);
    const Ref<GameObject> a = stage.Find("A");
    MemberPathResolver resolver;
    // The last piece, m, is an unfinished name that filters its siblings; the paths leading up to
    // it are listed too.
    EXPECT_THAT(resolver.ListPathsUnder(a, "Transform.position.m"),
                ElementsAre("Transform", "Transform.position", "Transform.position.magnitude"));
    EXPECT_THAT(resolver.ListPathsUnder(a, "Transform.position."), Contains("Transform.position.x"));
    EXPECT_THROW(resolver.ListPathsUnder(a, ".x"), ArgumentError);
    EXPECT_THROW(resolver.ListPathsFromObject(a, 0), IndexError);

    resolver.AllowedTypes = {&TypeOf<float>()};
    EXPECT_THAT(resolver.ListPathsFromObject(a, 2), ElementsAre("SampleCheckTarget.Value", "SampleCheckTarget.Amount"));
    EXPECT_THAT(resolver.ListPathsFromObject(a, 3), Contains("Transform.position.x"));
    // Excluding Vector3 also cuts off what lies below position, so x goes although float is still
    // allowed.
    resolver.ExcludedTypeNames = {"Vector3"};
    EXPECT_THAT(resolver.ListPathsFromObject(a, 3), Not(Contains("Transform.position.x")));
}

TEST(MethodLists, KeepWhatTheArgumentsFit) {
    const Type& type = TypeOf<PauseMenu>();
    EXPECT_THAT(MethodSignatureLister::ListAll(type, &TypeOf<bool>(), nullptr), Contains(type.FindMethod("SetSound")));
    EXPECT_THAT(MethodSignatureLister::ListAll(type, &TypeOf<int>(), nullptr),
                Not(Contains(type.FindMethod("SetSound"))));
    // Each holds for an empty list too, hence the separate check that something was listed.
    EXPECT_THAT(MethodSignatureLister::ListSecondKind(type, nullptr, nullptr),
                testing::AllOf(Not(testing::IsEmpty()), testing::Each(type.FindMethod("Restart"))));
}

TEST(VectorComparers, CompareMagnitudesWithinTheError) {
    Vector3Comparer comparer;
    // The lengths differ by 0.00005, within the error, and the directions do not matter; the 0.001
    // below is too much.
    EXPECT_TRUE(comparer.Compare({1, 0, 0}, {0, 1.00005f, 0}));
    EXPECT_FALSE(comparer.Compare({1, 0, 0}, {1.001f, 0, 0}));
    EXPECT_TRUE(Vector4Comparer().Compare({1, 2, 3, 4}, {1, 2, 3, 4}));
    comparer.CompareType = VectorCompareType{2};
    EXPECT_THROW(comparer.Compare({}, {}), InvalidOperationError);
}

}  // namespace
}  // namespace test
