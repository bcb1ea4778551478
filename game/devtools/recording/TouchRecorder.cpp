/*
 * Records touch events with their times, or plays a stored list back into `TouchInputManager`.
 * `Start` names the recording after the loaded scene and picks the mode. While recording,
 * `AddEntry` appends and `Save` writes an XML file; in playback, `Load` fills the list that
 * `Update` then feeds out. The list and the level name sit in a class-wide slot, while
 * `PlaybackIndex` and the flags belong to each instance.
 */
#include "game/devtools/recording/TouchRecorder.h"

#include <filesystem>

#include "engine/Scripting.h"
#include "engine/core/storage/Files.h"
#include "engine/scene/content/Resources.h"
#include "game/devtools/recording/TouchRecordingFile.h"
#include "game/flow/level/LevelController.h"
#include "game/mechanisms/touch/TouchInputManager.h"

namespace game {

using namespace engine;

namespace {

constexpr std::string_view kExtension = ".xml";

struct Recording {
    std::vector<TouchRecordingEntry> Entries;
    std::string LevelName;
};

}  // namespace

void TouchRecorder::Describe(TypeBuilder<TouchRecorder>& type) {
    type.Base<Behaviour>();
    type.Field("Record", &TouchRecorder::Record);
    type.Field("Playback", &TouchRecorder::Playback);
    type.State("PlaybackIndex", &TouchRecorder::PlaybackIndex);
    type.Field("FolderPath", &TouchRecorder::FolderPath);
    type.Field("ResourcePrefix", &TouchRecorder::ResourcePrefix);
    type.State("IsLoaded", &TouchRecorder::IsLoaded);
    type.State("ScreenWidth", &TouchRecorder::ScreenWidth);
    type.State("ScreenHeight", &TouchRecorder::ScreenHeight);
    type.Property("FilePath", &TouchRecorder::get_FilePath);
    type.Property("LevelName", [](TouchRecorder&) { return Slot<Recording>().LevelName; });
    // Returns a copy, as the lambda's result type is deduced as a value; changing it leaves the
    // recording alone.
    type.Property("Entries", [](TouchRecorder&) { return Slot<Recording>().Entries; });
    type.Property("EntryCount", [](TouchRecorder&) { return get_EntryCount(); });
    type.Method("StartRecording", &TouchRecorder::StartRecording);
    type.Method("Load", &TouchRecorder::Load);
    type.Method("Save", &TouchRecorder::Save);
    type.Method("OnLevelCompleted", &TouchRecorder::OnLevelCompleted);
}

int TouchRecorder::get_EntryCount() { return Count(Slot<Recording>().Entries); }

std::string TouchRecorder::get_FilePath() const {
    // With the default fields and a scene named Harbour this gives ./recordings/Harbour.xml.
    return Format("{}{}{}{}", FolderPath, ResourcePrefix, Slot<Recording>().LevelName, kExtension);
}

void TouchRecorder::Start() {
    Log::Info(Format("Touch recorder: record {}, playback {}", Record, Playback), this);
    LevelController::Hub(LevelEventKind::LevelCompleted).AddHandler({this, [this] { OnLevelCompleted(); }});
    IsLoaded = false;
    // Has to precede `Load`, which builds the resource name from it.
    Slot<Recording>().LevelName = Scene::LoadedName();
    // Playback wins when both flags are set, since it is tested first and `Load` clears `Record`.
    if (Playback) {
        Load();
        Log::Info(Format("Playing back {} touch events", get_EntryCount()), this);
        return;
    }
    if (Record) StartRecording();
    ScreenWidth = Screen::Width();
    ScreenHeight = Screen::Height();
}

void TouchRecorder::AddEntry(const TouchRecord& touch) {
    // Stamped with the same clock that `Update` compares against, with no offset for when the
    // recording began.
    if (Record) Slot<Recording>().Entries.push_back({touch, Time::Now()});
}

void TouchRecorder::StartRecording() {
    Slot<Recording>().Entries.clear();
    Record = true;
    Playback = false;
    Log::Warning("Recording touches", this);
}

void TouchRecorder::Load() {
    Record = false;
    PlaybackIndex = 0;
    const std::string name = ResourcePrefix + Slot<Recording>().LevelName;
    Log::Info("Loading the recording " + name, this);
    Ref<TextAsset> asset = Resources::Load<TextAsset>(name);
    // Falls back to the name up to its first space, so after recordings/Harbour Night it looks for
    // recordings/Harbour. Without a space it asks for the same name again.
    if (!asset) asset = Resources::Load<TextAsset>(name.substr(0, name.find(' ')));
    if (!asset) return Log::Warning("There is no recording " + name, this);

    const std::string fileName = Format("{}{}", asset->GetPath(), kExtension);
    std::optional<TouchRecordingFile> file = TouchRecordingFile::FromText(asset->Text, fileName);
    if (!file) throw NullReferenceError(fileName + " is not a touch recording");
    Log::Info("Read the recording " + name, this);
    Log::Info(Format("It holds {} touch events", file->Touches.size()), this);
    ScreenWidth = file->ScreenWidth;
    ScreenHeight = file->ScreenHeight;
    Slot<Recording>().Entries = std::move(file->Touches);
    IsLoaded = true;
}

void TouchRecorder::Save() {
    if (!Record || !HasEntries()) return;
    // An absolute `FolderPath` would replace the data folder here instead of being added to it.
    const auto path = (std::filesystem::path(Application::DataFolder()) / get_FilePath()).lexically_normal();
    // `ResourcePrefix` can name a folder, which has to exist before the file is written.
    Files::CreateFolder(path.parent_path());
    TouchRecordingFile{Slot<Recording>().Entries, ScreenWidth, ScreenHeight}.Save(path);
    Log::Info("Saved the recording as " + path.string(), this);
}

// One recorded moment a frame, so that a backlog does not merge the frames of a gesture.
void TouchRecorder::Update() {
    if (!Playback) return;
    for (float moment = 0; PlaybackIndex < get_EntryCount();) {
        const TouchRecordingEntry entry = At(Slot<Recording>().Entries, PlaybackIndex);
        // Stops at an entry that is not yet due, or that belongs to another moment than the one
        // taken in this frame. With entries at 1.0, 1.0 and 1.2 and the time at 1.5, this frame
        // injects the first two and the next frame the third. The entries must be in order of
        // time, since one that is not due holds back all that follow.
        if (entry.Time >= Time::Now() || (moment != 0 && entry.Time != moment)) break;
        moment = entry.Time;
        ++PlaybackIndex;  // first, or an entry that is refused would be tried again in every frame
        GetComponent<TouchInputManager>()->InjectRecord(entry.Touch);
    }
}

}  // namespace game
