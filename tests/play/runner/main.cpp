/*
 * Plays the walkthrough of one level from the command line, optionally saving screenshots or the
 * recording of the touches. main turns the arguments into a Request and opens a stage of the
 * wanted size; Play connects the picture and recording hooks before the level opens and then runs
 * the steps. The exit code is 1 if the stage has collected errors.
 */
#include <CLI/CLI.hpp>
#include <iostream>

#include "engine/core/Application.h"
#include "engine/core/storage/Files.h"
#include "engine/scene/SceneSwitcher.h"
#include "game/flow/level/LevelRegistry.h"
#include "host/ToolHooks.h"
#include "host/gl/Offscreen.h"
#include "tests/play/runner/Playthrough.h"
#include "tests/support/Paths.h"

namespace {

using namespace engine;
using namespace test;

constexpr int kAntiAliasing = 4;

struct Request {
    std::string scene;
    bool record = false;
    std::string shotFolder;
    std::pair<int, int> screen{768, 1024};
};

// Prepares drawing right away, and so has to be called before the level opens. The returned
// function keeps a reference to the request, which must outlive it; here it lives in main.
std::function<void(const std::string&)> Photographer(const Request& request) {
    Files::CreateFolder(request.shotFolder);
    host::EnableOffscreenDrawing();
    Device::Get().AntiAliasing = kAntiAliasing;
    return [&request](const std::string& name) {
        // Only the width goes into the name, so two screens of equal width overwrite each other's
        // pictures in the same folder.
        const std::string path =
            Format("{}/{}-{}-{}.png", request.shotFolder, request.scene, request.screen.first, name);
        host::SaveScreenshot(path);
        std::cout << path << '\n';
    };
}

void Play(Stage& stage, const Request& request) {
    Playthrough playthrough(stage, Walkthrough::Read(request.scene));
    if (!request.shotFolder.empty()) playthrough.onShot = Photographer(request);
    // Set before playing, because the scene ends within PlayAll and the file read below has to be
    // saved by then.
    SceneSwitcher::Get().onSceneEnding = host::ToolHooks::SaveRecordings;
    stage.Open(request.scene, request.record ? std::vector<std::string>{"Record"} : std::vector<std::string>{});
    playthrough.PlayAll();
    std::cout << Format("{} is completed after {:.1f} s\n", request.scene, Time::Now());
    if (!request.record) return;

    const std::string file = Format("recordings/{}.xml", request.scene);
    // Copies the recording from the stage's own data into the content folder.
    Files::Write(ContentFolder() + "/" + file, stage.Data().Read(file));
    std::cout << "content/" << file << '\n';
}

}  // namespace

int main(int argc, char** argv) {
    Request request;
    CLI::App app("Plays a level's walkthrough. See docs/content/levels.md.", "sightline_play");
    app.add_option("NAME", request.scene, "The level, such as Quayside")->required();
    CLI::Option* record = app.add_flag("--record", request.record, "Write its recording into content/recordings/");
    app.add_option("--shots", request.shotFolder, "Write screenshots into this folder")->type_name("DIR");
    // A recording is made at the default size only, so the two options exclude each other.
    app.add_option("--screen", request.screen, "Default: 768x1024")->delimiter('x')->type_name("WxH")->excludes(record);
    CLI11_PARSE(app, argc, argv);
    // The name may be given with or without the suffix.
    if (!request.scene.ends_with(game::LevelRegistry::kSceneSuffix)) request.scene += game::LevelRegistry::kSceneSuffix;

    Stage stage({.screenWidth = request.screen.first, .screenHeight = request.screen.second});
    try {
        Play(stage, request);
    } catch (const Error& error) {
        Log::Error(error.what());
    }
    // The exit code rests on this list alone, and the catch above does not set it.
    const std::vector<std::string> errors = stage.TakeErrors();
    for (const std::string& error : errors) std::cerr << error << '\n';
    return errors.empty() ? 0 : 1;
}
