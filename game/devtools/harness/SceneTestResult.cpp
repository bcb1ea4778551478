/*
 * Stores how one test went and translates it for the summary and the report. The object starts as
 * NotRun with the test's name; the driver fills in the rest when the test ends, and get_State maps
 * the kind to the report's wider set of states.
 */
#include "game/devtools/harness/SceneTestResult.h"

#include "engine/Scripting.h"
#include "engine/core/Random.h"
#include "game/devtools/harness/SceneTestCase.h"

namespace game {

using namespace engine;

namespace {

/// A version-4 identifier.
std::string NewId() {
    // The 4 marks the version and stays as it is. Each x becomes one of 16 digits, and y becomes
    // 8, 9, a or b, as the standard's variant bits demand. No digit is an x or y, so a filled
    // place is not drawn again.
    constexpr std::string_view kDigits = "0123456789abcdef";
    std::string id = "xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx";
    for (char& place : id) {
        if (place == 'x') place = At(kDigits, Random::Range(0, 16));
        if (place == 'y') place = At(kDigits, Random::Range(8, 12));
    }
    return id;
}

}  // namespace

void SceneTestResult::Describe(TypeBuilder<SceneTestResult>& type) {
    type.State("TestObject", &SceneTestResult::TestObject);
    type.State("Name", &SceneTestResult::Name);
    type.State("Kind", &SceneTestResult::Kind);
    type.State("Duration", &SceneTestResult::Duration);
    type.State("Messages", &SceneTestResult::Messages);
    type.State("StackTrace", &SceneTestResult::StackTrace);
    type.State("IsRunning", &SceneTestResult::IsRunning);
    // Registered through its accessors, unlike the fields above, because the first read draws the
    // value.
    type.Property("Id", &SceneTestResult::get_Id, &SceneTestResult::set_Id);
    type.Property("State", &SceneTestResult::get_State);
    type.Property("Executed", &SceneTestResult::Executed);
    type.Property("IsSuccess", &SceneTestResult::IsSuccess);
    type.Property("IsFailure", &SceneTestResult::IsFailure);
    type.Property("IsIgnored", &SceneTestResult::IsIgnored);
}

// The name is copied so that it outlives the test object. A null object gives an empty name.
SceneTestResult::SceneTestResult(Ref<GameObject> testObject)
    : TestObject(testObject), Name(testObject ? testObject->GetName() : "") {}

const std::string& SceneTestResult::get_Id() {
    if (Id.empty()) Id = NewId();
    return Id;
}

TestOutcomeState SceneTestResult::get_State() const {
    switch (Kind) {
        case SceneTestResultKind::Success: return TestOutcomeState::Success;
        case SceneTestResultKind::Failed: return TestOutcomeState::Failure;
        // A timeout becomes Cancelled, which the report writer then prints as a failure.
        case SceneTestResultKind::Timeout: return TestOutcomeState::Cancelled;
        case SceneTestResultKind::FailedWithException: return TestOutcomeState::Error;
        case SceneTestResultKind::Ignored: return TestOutcomeState::Ignored;
        case SceneTestResultKind::NotRun: break;
    }
    return TestOutcomeState::Skipped;
}

Ref<SceneTestCase> SceneTestResult::TestCase() const {
    return TestObject ? TestObject->GetComponent<SceneTestCase>() : nullptr;
}

// The object, name and identifier stay, so a repeated run is still recognised as the same test.
void SceneTestResult::Reset() {
    Kind = SceneTestResultKind::NotRun;
    Duration = 0;
    Messages.clear();
    StackTrace.clear();
    IsRunning = false;
}

}  // namespace game
