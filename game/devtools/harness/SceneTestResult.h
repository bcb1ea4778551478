#pragma once

#include <string>

#include "engine/scene/GameObject.h"

namespace game {

class SceneTestCase;

enum class SceneTestResultKind { Success, Failed, Timeout, NotRun, FailedWithException, Ignored };
enum class TestOutcomeState { Inconclusive, NotRunnable, Skipped, Ignored, Success, Failure, Error, Cancelled };

/// A result as the summary and the report see it.
class TestOutcome {
public:
    virtual ~TestOutcome() = default;

    virtual TestOutcomeState get_State() const = 0;
    virtual const std::string& get_Message() const = 0;
    virtual bool Executed() const = 0;
    virtual const std::string& get_Name() const = 0;
    virtual const std::string& FullName() const = 0;
    virtual bool IsSuccess() const = 0;
    virtual double get_Duration() const = 0;
    virtual const std::string& get_StackTrace() const = 0;
};

/// How one scene test went.
class SceneTestResult final : public TestOutcome {
public:
    static void Describe(engine::TypeBuilder<SceneTestResult>& type);

    explicit SceneTestResult(engine::Ref<engine::GameObject> testObject);

    engine::Ref<engine::GameObject> TestObject;
    std::string Name;
    SceneTestResultKind Kind = SceneTestResultKind::NotRun;
    double Duration = 0;   ///< seconds
    std::string Messages;  ///< all that was logged while it ran
    std::string StackTrace;
    bool IsRunning = false;

    /// Drawn at the first call. Drawing it unasked would give a replay other random numbers than its recording had.
    const std::string& get_Id();
    void set_Id(const std::string& id) { Id = id; }

    TestOutcomeState get_State() const override;
    const std::string& get_Message() const override { return Messages; }
    bool Executed() const override { return Kind != SceneTestResultKind::NotRun; }
    const std::string& get_Name() const override { return Name; }
    const std::string& FullName() const override { return Name; }
    bool IsSuccess() const override { return Kind == SceneTestResultKind::Success; }
    double get_Duration() const override { return Duration; }
    const std::string& get_StackTrace() const override { return StackTrace; }

    bool IsFailure() const { return Executed() && !IsSuccess() && !IsIgnored(); }
    bool IsIgnored() const { return Kind == SceneTestResultKind::Ignored; }
    /// Null once the test's object has been destroyed.
    engine::Ref<SceneTestCase> TestCase() const;
    void Reset();

private:
    std::string Id;
};

}  // namespace game
