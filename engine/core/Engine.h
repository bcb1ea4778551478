#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace engine {

class TypeRegistry;

struct EngineSettings {
    std::vector<std::string> contentFolders;  ///< searched in order
    std::string dataFolder;
    std::string cloudFolder;
    int screenWidth = 768;
    int screenHeight = 1024;
    std::string language = "en";
    bool debugBuild = false;
    std::uint64_t seed = 0;

    std::function<void(TypeRegistry&)> registerTypes;
    std::function<void(const LogEntry&)> writeLog;
    std::function<void(const std::string&)> openUrl;
};

/// Owns everything that a run of the game has: each piece of state sits in one of its slots (see `Slot`). Making a new
/// engine on the same data folder is a restart of the app. One exists at a time, on the main thread.
class Engine {
public:
    /// Reads the project file and the preferences; a faulty project file throws `ContentError`.
    explicit Engine(EngineSettings settings);
    /// Quits: tells the components, destroys the scene and saves the preferences.
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Current();
    const EngineSettings& Settings() const { return settings_; }

    /// Runs one frame, `realSeconds` after the last.
    void Step(double realSeconds);
    /// The application goes to the background, or comes back.
    void SetPaused(bool paused);
    bool IsPaused() const { return paused_; }

    void RequestQuit() { quitRequested_ = true; }
    bool IsQuitRequested() const { return quitRequested_; }

    int NewInstanceId() { return ++lastInstanceId_; }
    void* FindOrFillSlot(std::size_t index, void* (*create)(), void (*destroy)(void*));

private:
    struct SlotEntry {
        void* value = nullptr;
        void (*destroy)(void*) = nullptr;
        bool filling = false;
    };

    void EmptySlots();

    EngineSettings settings_;
    std::vector<SlotEntry> slots_;
    std::vector<std::size_t> fillOrder_;
    int lastInstanceId_ = 0;
    bool paused_ = false;
    bool quitRequested_ = false;
};

}  // namespace engine
