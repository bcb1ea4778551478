#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Behaviour.h"

namespace game {

class TouchRecord;

/// Sits beside the touch input manager, and either keeps every touch event or feeds it a level's recorded ones. The
/// entries belong to the class, and so outlast a scene.
class TouchRecorder : public engine::Behaviour {
public:
    /// Of the object that a replay test looks for.
    static constexpr std::string_view kTag = "MainCamera";

    static void Describe(engine::TypeBuilder<TouchRecorder>& type);
    static int get_EntryCount();
    static bool HasEntries() { return get_EntryCount() > 0; }

    bool Record = false;
    bool Playback = false;
    int PlaybackIndex = 0;
    std::string FolderPath = "./";               ///< where `Save` writes, from the data folder
    std::string ResourcePrefix = "recordings/";  ///< before the scene's name, in the content and in that folder
    bool IsLoaded = false;
    int ScreenWidth = 0;
    int ScreenHeight = 0;

    bool get_IsLoaded() const { return IsLoaded; }
    int get_ScreenWidth() const { return ScreenWidth; }
    int get_ScreenHeight() const { return ScreenHeight; }
    std::string get_FilePath() const;

    void AddEntry(const TouchRecord& touch);
    void StartRecording();
    /// A missing recording is a warning; a faulty one throws.
    void Load();
    void Save();
    void OnLevelCompleted() {}

    void Start() override;
    void Update() override;
};

}  // namespace game
