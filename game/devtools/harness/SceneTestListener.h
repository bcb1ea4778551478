/*
 * Carries the events of a test run from the driver to any number of listeners. The list is itself
 * a listener, so the driver makes one call and Tell repeats it for each entry. A full run gives
 * RunStarted, then TestStarted and TestFinished for each test, then RunFinished; an interrupted
 * one ends with RunInterrupted instead.
 */
#pragma once

#include <memory>
#include <string_view>
#include <vector>

namespace game {

class SceneTestResult;
using SceneTestResults = std::vector<std::shared_ptr<SceneTestResult>>;

/// What a tool hears of a run.
class SceneTestListener {
public:
    virtual ~SceneTestListener() = default;

    // The empty bodies let a listener override just the events it needs.
    virtual void RunStarted(std::string_view /*platformName*/, const SceneTestResults& /*tests*/) {}
    virtual void RunFinished(const SceneTestResults& /*results*/) {}
    virtual void TestStarted(const SceneTestResult& /*result*/) {}
    virtual void TestFinished(const SceneTestResult& /*result*/) {}
    virtual void RunInterrupted(const SceneTestResults& /*remaining*/) {}
};

/// Passes everything on to its listeners, in the order in which they were added.
class SceneTestListenerList final : public SceneTestListener {
public:
    // The listener must not be null, as Tell dereferences it. Adding one twice has it told twice,
    // and a single Remove takes out both entries.
    void Add(std::shared_ptr<SceneTestListener> listener) { listeners_.push_back(std::move(listener)); }
    void Remove(const std::shared_ptr<SceneTestListener>& listener) { std::erase(listeners_, listener); }

    void RunStarted(std::string_view platformName, const SceneTestResults& tests) override {
        Tell(&SceneTestListener::RunStarted, platformName, tests);
    }
    void RunFinished(const SceneTestResults& results) override { Tell(&SceneTestListener::RunFinished, results); }
    void TestStarted(const SceneTestResult& result) override { Tell(&SceneTestListener::TestStarted, result); }
    void TestFinished(const SceneTestResult& result) override { Tell(&SceneTestListener::TestFinished, result); }
    void RunInterrupted(const SceneTestResults& remaining) override {
        Tell(&SceneTestListener::RunInterrupted, remaining);
    }

private:
    template <class Operation, class... Arguments>
    void Tell(Operation operation, const Arguments&... arguments) {
        // The copy also keeps a removed listener alive until the loop ends. Changes to the list
        // take effect from the next event.
        const auto listeners = listeners_;  // one may remove itself
        for (const auto& listener : listeners) ((*listener).*operation)(arguments...);
    }

    std::vector<std::shared_ptr<SceneTestListener>> listeners_;
};

}  // namespace game
