#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Scripting.h"
#include "engine/core/Engine.h"
#include "engine/math/Vector2.h"

namespace test {

/// A folder that is removed again.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::string& Path() const { return path_; }
    /// Creates the folders on the way; answers the file's full path.
    std::string Write(const std::string& relativePath, std::string_view text) const;
    /// Empty when there is no such file.
    std::string Read(const std::string& relativePath) const;

private:
    std::string path_;
};

struct StageOptions {
    bool debugBuild = false;
    int screenWidth = 768;
    int screenHeight = 1024;
    std::string language = "en";
    std::string cloudFolder{};  ///< empty: the stage's own
    std::uint64_t seed = 0;
    double frameSeconds = 1.0 / 60;
    /// For components that only a test has.
    std::function<void(engine::TypeRegistry&)> registerTypes{};
};

/// The real engine with the game's types and content, on a temporary data folder. One exists at a time. Any error in
/// the log that the test has not taken (`TakeError`, `TakeErrors`) fails it.
class Stage {
public:
    explicit Stage(StageOptions options = {});
    /// Loads the scene at once.
    explicit Stage(std::string_view sceneYaml, StageOptions options = {});
    ~Stage();

    /// Adds a content file, or hides the game's own of that path: `Write("prefabs/Box.yaml", ...)`. The engine reads a
    /// file once.
    void Write(const std::string& path, std::string_view text) { content_.Write(path, text); }
    /// Loads and wakes a scene, with no frame run yet. `sceneYaml` is a whole file or just its list of objects, and may
    /// be indented. A faulty one throws `engine::ContentError`.
    void Load(std::string_view sceneYaml, const std::string& name = "Test");
    /// Loads one of the game's scenes, or one written earlier.
    void Open(const std::string& sceneName, const std::vector<std::string>& extraPrefabs = {});
    /// Quits and starts a new engine on the same folders, with no scene.
    void Restart();
    void Quit() { engine_.reset(); }

    void Step(int frames = 1);
    void Wait(float seconds);
    /// Steps until `done` holds; false when it does not within that many seconds' frames.
    bool WaitUntil(const std::function<bool()>& done, float seconds = 20);

    /// By name or "Parent/Child", active or not. These throw when there is none.
    engine::GameObject& Find(std::string_view path) const;
    template <class T>
    T& Get(std::string_view path) const {
        return *Find(path).GetComponent<T>();
    }
    engine::Vector3 PositionOf(std::string_view path) const { return Find(path).GetTransform().Position(); }

    // Real fingers, in screen pixels. `Press`, `Move` and `Release` each run one frame.
    engine::Vector2 ScreenPoint(const engine::Vector3& world) const;
    engine::Vector2 ScreenPointOf(std::string_view path) const { return ScreenPoint(PositionOf(path)); }
    void Press(engine::Vector2 point, int finger = 0);
    void Move(engine::Vector2 point, int finger = 0);
    void Release(engine::Vector2 point, int finger = 0);
    void Tap(engine::Vector2 point);
    void TapOn(std::string_view path) { Tap(ScreenPointOf(path)); }
    /// Presses, moves evenly over `frames`, rests for `restFrames` so that nothing is flung, and releases.
    void Drag(engine::Vector2 from, engine::Vector2 to, int frames = 30, int restFrames = 15);

    const std::vector<engine::LogEntry>& Log() const { return log_; }
    int CountLogged(std::string_view part) const;
    /// Takes every error that contains `part`; true when there was one.
    bool TakeError(std::string_view part);
    std::vector<std::string> TakeErrors();

    engine::Engine& GetEngine() { return *engine_; }
    const TemporaryFolder& Data() const { return data_; }

private:
    StageOptions options_;
    TemporaryFolder content_;
    TemporaryFolder data_;
    std::vector<engine::LogEntry> log_;
    std::unique_ptr<engine::Engine> engine_;
};

}  // namespace test
