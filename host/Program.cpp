/*
 * Runs the program from parsed options to an exit status. RunProgram reads the finger script,
 * makes the data folder, log and tool hooks, and hands them to Play, which creates the window and
 * the engine, loads the first scene, steps the frames and writes the results. The nesting sets the
 * lifetimes: the engine lives inside Play, so it goes before the hooks and the log that it calls
 * back into. Exceptions end up in the log once there is one, and before that on standard error.
 */
#include "host/Program.h"

#include <csignal>
#include <cstdlib>
#include <iostream>
#include <random>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/storage/Files.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneSwitcher.h"
#include "engine/scene/content/Project.h"
#include "game/GameTypes.h"
#include "host/DataFolder.h"
#include "host/FingerScript.h"
#include "host/Inspect.h"
#include "host/RunLog.h"
#include "host/ToolHooks.h"
#include "host/gl/Offscreen.h"
#include "host/sound/SoundOutput.h"
#include "host/window/Window.h"

namespace host {

using namespace engine;

namespace {

// A headless frame advances the game by this much however long it takes to compute.
constexpr double kHeadlessFrameSeconds = 1.0 / 60;
constexpr int kFirstAntiAliasing = 4;  ///< until the game chooses, which a scene that is started directly never does

// The type that a signal handler may write to; volatile makes the frame loop read it afresh.
volatile std::sig_atomic_t stopSignalled = 0;

// The handler only sets a flag, which RunFrames tests between frames, so an interrupted run still
// saves its recordings and writes its results.
void StopOnSignals() {
    for (const int signal : {SIGTERM, SIGINT}) std::signal(signal, [](int) { stopSignalled = 1; });
}

/// "de_DE.UTF-8" gives "de".
std::string DesktopLanguage() {
    // In the order in which POSIX ranks them; a variable that is set but empty counts as unset.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const std::string locale = std::getenv(variable) ? std::getenv(variable) : "";
        if (locale.empty()) continue;
        const std::string code = locale.substr(0, locale.find_first_of("_.@"));
        // Chinese needs its script as well: "zh_TW.UTF-8" gives "zh-Hant" and "zh_CN.UTF-8" gives
        // "zh-Hans".
        if (code == "zh") return locale.starts_with("zh_TW") || locale.starts_with("zh_HK") ? "zh-Hant" : "zh-Hans";
        return code == "C" || code == "POSIX" ? "en" : code;
    }
    return "en";
}

// The settings keep a reference to the log, which must therefore outlive the engine. A given seed
// wins; without one, a headless run uses 0 and can be repeated, while a run with a window draws a
// random seed.
EngineSettings SettingsFor(const Options& options, const DataFolder& data, RunLog& log) {
    return {
        .contentFolders = {options.contentFolder},
        .dataFolder = data.Path(),
        .cloudFolder = options.cloudFolder.empty() ? data.Path() + "/cloud" : options.cloudFolder,
        .screenWidth = options.screenWidth,
        .screenHeight = options.screenHeight,
        .language = !options.language.empty() ? options.language
                    : options.headless        ? "en"
                                              : DesktopLanguage(),
        .debugBuild = options.debug,
        .seed = options.seed.value_or(options.headless ? 0 : std::random_device()()),
        .registerTypes = game::RegisterGameTypes,
        .writeLog = [&log](const LogEntry& entry) { log.Write(entry); },
        .openUrl = options.headless ? nullptr : Window::OpenUrl,
    };
}

FingerScript ReadFingers(const std::string& file) {
    if (file.empty()) return {};
    const std::optional<std::string> text = Files::Read(file);
    if (!text) throw FileError(file + ": there is no such file");
    return {*text, file};
}

void LoadFirstScene(const Options& options) {
    const std::vector<std::string>& listed = Project::Get().scenes;
    if (options.scene.empty() && listed.empty()) throw ContentError("project.yaml: it is missing or lists no scene");
    SceneSwitcher::Get().SwitchNow(options.scene.empty() ? listed.front() : options.scene, options.extraPrefabs);
}

/// False when one of them could not be had.
bool WriteResults(const Options& options) {
    bool complete = true;
    // Catches around each step by itself, so one failed query does not keep the later ones or the
    // screenshot from being written.
    const auto attempt = [&](std::string_view what, auto step) {
        try {
            step();
        } catch (const std::exception& error) {
            Log::Error(Format("{}: {}", what, error.what()));
            complete = false;
        }
    };
    for (const std::string& query : options.prints)
        attempt("--print " + query, [&] { std::cout << Inspect(query) << '\n'; });
    if (!options.screenshotFile.empty()) attempt("--screenshot", [&] { SaveScreenshot(options.screenshotFile); });
    return complete;
}

void RunFrames(const Options& options, Engine& engine, Window* window, FingerScript& fingers) {
    std::optional<SoundOutput> sound;
    if (window) sound.emplace();
    // An int differs from an empty optional, so without --frames the count sets no limit. With
    // --frames 0 no frame runs at all.
    for (int done = 0; done != options.frames && !stopSignalled && !engine.IsQuitRequested(); ++done) {
        const double seconds = window ? window->BeginFrame() : kHeadlessFrameSeconds;
        // A script counts frames from 1 and done counts from 0. Posting comes before Step so that
        // the frame sees its own events.
        fingers.PostUpTo(done + 1);
        engine.Step(seconds);
        if (sound) sound->Update();
        if (window) window->Present();
    }
}

bool Play(const Options& options, const DataFolder& data, RunLog& log, ToolHooks& tools, FingerScript& fingers) {
    // Made before the engine and so destroyed after it.
    std::optional<Window> window;
    if (!options.headless) window.emplace(options.screenWidth, options.screenHeight);
    Engine engine(SettingsFor(options, data, log));
    window ? window->Attach() : EnableOffscreenDrawing();
    Device::Get().AntiAliasing = kFirstAntiAliasing;

    // Before the first scene is loaded, or the hooks would miss the test drivers in it.
    tools.Attach();
    LoadFirstScene(options);
    RunFrames(options, engine, window ? &*window : nullptr, fingers);
    // The last scene is still there at this point, for the recordings as well as for the values
    // that WriteResults prints.
    ToolHooks::SaveRecordings();
    return WriteResults(options);
}

}  // namespace

int RunProgram(const Options& options) {
    StopOnSignals();
    FingerScript fingers;
    try {
        // Read first, so that a bad script ends the run before any folder or log is made.
        fingers = ReadFingers(options.inputFile);
    } catch (const Error& error) {
        std::cerr << error.what() << '\n';
        return kExitBadUsage;
    }

    try {
        const DataFolder data(options);
        RunLog log(data.Path() + "/sightline.log", options.debug);
        try {
            ToolHooks tools(/*quitAfterTests=*/!options.scene.empty());
            // Play has to come first, since the tests run during it and set what SawFailedTest
            // answers.
            const bool succeeded = Play(options, data, log, tools, fingers) && !tools.SawFailedTest();
            // A logged error fails only a headless run; with a window it stays a matter for the
            // log.
            return succeeded && !(options.headless && log.SawError()) ? kExitSuccess : kExitFailure;
        } catch (const std::exception& error) {
            log.Write({LogType::Error, error.what()});
        }
    } catch (const std::exception& error) {
        std::cerr << "Error: " << error.what() << '\n';
    }
    return kExitFailure;
}

}  // namespace host
