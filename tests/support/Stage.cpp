/*
 * Runs the real engine frame by frame under a test's control and holds the test to the errors that
 * are logged. Loading writes the scene into the temporary content folder and opens it by name;
 * touches are posted as input events, each followed by one frame. Log entries gather in log_,
 * where the expected flag marks errors already taken. The folders and the log belong to the stage,
 * not the engine, so they carry over a restart.
 */
#include "tests/support/Stage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "engine/core/storage/Files.h"
#include "engine/core/text/Text.h"
#include "engine/input/Camera.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneSwitcher.h"
#include "game/GameTypes.h"
#include "tests/support/Paths.h"

namespace test {

using namespace engine;
namespace fs = std::filesystem;

Stage::Stage(StageOptions options) : options_(std::move(options)) { Restart(); }

// The stage counts as built once the other constructor returns, so when Load throws, the
// destructor still runs and checks the log.
Stage::Stage(std::string_view sceneYaml, StageOptions options) : Stage(std::move(options)) { Load(sceneYaml); }

Stage::~Stage() {
    // Goes first, so that errors logged while the engine shuts down are counted too.
    engine_.reset();
    const std::vector<std::string> errors = TakeErrors();
    if (!errors.empty())
        ADD_FAILURE() << errors.size() << " unexpected errors in the log. The first: " << errors.front();
}

void Stage::Restart() {
    // Without this, make_unique would build the new engine while the old one is still alive.
    engine_.reset();
    engine_ = std::make_unique<Engine>(EngineSettings{
        .contentFolders = {content_.Path(), ContentFolder()},
        .dataFolder = data_.Path(),
        .cloudFolder = options_.cloudFolder.empty() ? data_.Path() + "/cloud" : options_.cloudFolder,
        .screenWidth = options_.screenWidth,
        .screenHeight = options_.screenHeight,
        .language = options_.language,
        .debugBuild = options_.debugBuild,
        .seed = options_.seed,
        .registerTypes =
            [this](TypeRegistry& types) {
                game::RegisterGameTypes(types);
                if (options_.registerTypes) options_.registerTypes(types);
            },
        .writeLog = [this](const LogEntry& entry) { log_.push_back(entry); },
    });
}

void Stage::Load(std::string_view sceneYaml, const std::string& name) {
    // A block list such as `- name: Box` needs its key on a line above, while one opening with `[`
    // can follow it directly.
    const bool isWholeFile = Text::Contains(sceneYaml, "objects:");
    const char* key = Text::Trim(sceneYaml).starts_with('[') ? "objects: " : "objects:\n";
    Write("scenes/" + name + ".yaml", Format("{}{}", isWholeFile ? "" : key, sceneYaml));
    Open(name);
}

void Stage::Open(const std::string& sceneName, const std::vector<std::string>& extraPrefabs) {
    SceneSwitcher::Get().SwitchNow(sceneName, extraPrefabs);
}

void Stage::Step(int frames) {
    for (int i = 0; i < frames; ++i) engine_->Step(options_.frameSeconds);
}

// At 1/60 second a frame, 0.5 seconds makes 30 frames.
void Stage::Wait(float seconds) { Step(Mathf::RoundToInt(static_cast<float>(seconds / options_.frameSeconds))); }

bool Stage::WaitUntil(const std::function<bool()>& done, float seconds) {
    // Asks before stepping, so a condition that already holds costs no frame.
    for (double waited = 0; !done(); waited += options_.frameSeconds) {
        if (waited >= seconds) return false;
        Step();
    }
    return true;
}

GameObject& Stage::Find(std::string_view path) const {
    Ref<GameObject> found = Scene::Find(path);
    if (!found) found = Scene::Find(path, Search::IncludeInactive);
    if (!found) throw ArgumentError(Format("the scene {} has no object '{}'", Scene::LoadedName(), path));
    return *found;
}

Vector2 Stage::ScreenPoint(const Vector3& world) const { return Camera::Main()->WorldToScreenPoint(world).XY(); }

void Stage::Press(Vector2 point, int finger) {
    Input::Post(InputEvent::FingerDown(finger, point));
    Step();
}

void Stage::Move(Vector2 point, int finger) {
    Input::Post(InputEvent::FingerMove(finger, point));
    Step();
}

void Stage::Release(Vector2 point, int finger) {
    Input::Post(InputEvent::FingerUp(finger, point));
    Step();
}

void Stage::Tap(Vector2 point) {
    Press(point);
    Release(point);
}

void Stage::Drag(Vector2 from, Vector2 to, int frames, int restFrames) {
    Press(from);
    // Starts at 1 because the press was already at `from`: of 30 moves the first goes 1/30 of the
    // way and the last lands on `to`.
    for (int i = 1; i <= frames; ++i) Move(Vector2::Lerp(from, to, static_cast<float>(i) / static_cast<float>(frames)));
    Step(restFrames);
    Release(to);
}

int Stage::CountLogged(std::string_view part) const {
    return static_cast<int>(
        std::ranges::count_if(log_, [&](const LogEntry& entry) { return Text::Contains(entry.text, part); }));
}

bool Stage::TakeError(std::string_view part) {
    bool found = false;
    for (LogEntry& entry : log_) {
        if (entry.IsError() && !entry.expected && Text::Contains(entry.text + " " + entry.trace, part))
            entry.expected = found = true;
    }
    return found;
}

std::vector<std::string> Stage::TakeErrors() {
    std::vector<std::string> errors;
    for (LogEntry& entry : log_) {
        // Marks each error while collecting it, so neither a second call nor the destructor
        // reports it again.
        if (entry.IsError() && !std::exchange(entry.expected, true)) errors.push_back(entry.text + " " + entry.trace);
    }
    return errors;
}

// mkdtemp fills in the X's in place, so path_ holds the real name afterwards.
TemporaryFolder::TemporaryFolder() : path_(fs::temp_directory_path() / "sightline-test-XXXXXX") {
    if (!mkdtemp(path_.data())) throw FileError("cannot create " + path_);
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}

std::string TemporaryFolder::Write(const std::string& relativePath, std::string_view text) const {
    const fs::path file = fs::path(path_) / relativePath;
    Files::CreateFolder(file.parent_path());
    // Append would otherwise add to an earlier file of that name.
    Files::Remove(file);
    Files::Append(file, text);
    return file;
}

std::string TemporaryFolder::Read(const std::string& relativePath) const {
    return Files::Read(path_ + "/" + relativePath).value_or("");
}

}  // namespace test
