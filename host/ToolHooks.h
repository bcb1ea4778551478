#pragma once

namespace host {

/// The host's side of the developer tools: it writes the reports of scene tests, remembers whether any failed, and
/// saves touch recordings. It must outlive the engine.
class ToolHooks {
public:
    explicit ToolHooks(bool quitAfterTests) : quitAfterTests_(quitAfterTests) {}

    /// Follows the running engine's scenes from now on.
    void Attach();
    /// Of every recorder in the scene that is recording.
    static void SaveRecordings();

    bool SawFailedTest() const { return sawFailedTest_; }

private:
    class Reporter;

    bool quitAfterTests_;
    bool sawFailedTest_ = false;
};

}  // namespace host
