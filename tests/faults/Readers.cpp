/*
 * Hands arbitrary bytes to the parts of the engine and game that read files or saved text. A
 * reader puts the bytes where its format is looked up, makes the game load them and lets some
 * frames pass on a fresh stage. Refusing the bytes with an Error is fine, so what can fail here is
 * a crash, a hang or an exception of another kind.
 */
#include "tests/faults/Readers.h"

#include "engine/animation/AnimationClip.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/storage/Files.h"
#include "engine/core/storage/Preferences.h"
#include "engine/graphics/assets/Font.h"
#include "engine/graphics/assets/Material.h"
#include "engine/graphics/assets/Mesh.h"
#include "engine/graphics/assets/Shader.h"
#include "engine/scene/content/Resources.h"
#include "game/devtools/recording/TouchRecorder.h"
#include "game/flow/checkpoints/CheckpointStore.h"
#include "game/flow/level/LevelRegistry.h"
#include "game/frontend/localization/LocalizationTable.h"
#include "game/frontend/widgets/SpriteAtlas.h"
#include "host/FingerScript.h"
#include "tests/support/Paths.h"
#include "tests/support/Stage.h"

namespace test {
namespace {

using namespace engine;
using namespace game;

constexpr int kFrames = 5;

template <class Use>
void OnAStage(Use use) {
    Stage stage;
    try {
        use(stage);
        // Some damage shows only when the loaded things are used, so bytes that were accepted get
        // a few frames.
        stage.Step(kFrames);
    } catch (const Error&) {
        // a clear refusal is a good answer
    }
    // Reached after a refusal as well. Errors in the log are expected from bad input and are taken
    // without a look.
    stage.Quit();
    stage.TakeErrors();
}

void LoadAsLevel(Stage& stage) {
    // Has to be written before the level loads, so that the load finds this empty prefab in place
    // of the real one.
    stage.Write("prefabs/LevelUI.yaml", "components: {}");  // loading it would take most of the time
    stage.Load(Files::Read(RepositoryFolder() + "/tests/game/flow/ScriptingExample.yaml").value(), "QuaysideLevel");
}

void FeedScene(std::string_view bytes) {
    OnAStage([&](Stage& stage) {
        stage.Write("scenes/Fed.yaml", bytes);
        stage.Open("Fed");
    });
}

void FeedAsset(std::string_view bytes) {
    OnAStage([&](Stage& stage) {
        stage.Write("Fed.yaml", bytes);
        // The same bytes go under two names because sound is looked up as a .wav file and the
        // other kinds as .yaml.
        stage.Write("FedSound.wav", bytes);
        Resources::Load<Mesh>("Fed");
        Resources::Load<Material>("Fed");
        Resources::Load<Shader>("Fed");
        Resources::Load<Font>("Fed");
        Resources::Load<AnimationClip>("Fed");
        Resources::Load<AudioClip>("FedSound");
    });
}

void FeedSaveFile(const std::string& path, std::string_view bytes) {
    OnAStage([&](Stage& stage) {
        // Written before the level loads, so the game starts from these bytes.
        stage.Data().Write(path, bytes);
        stage.Load("- components: {LevelController: {}}", "BoathouseLevel");
        // Reading alone would miss half of it: this changes the progress on top of whatever was
        // made of the file.
        LevelRegistry::get_Instance().MarkCompleted(LevelId::Boathouse);
        CheckpointStore::ReadSavedLevel();
    });
}

void FeedCheckpoint(std::string_view bytes) {
    OnAStage([&](Stage& stage) {
        // The bytes go in as the value of one key, so they reach the checkpoint reader directly
        // and need not form a valid preferences file.
        Preferences::SetString(CheckpointStore::CheckpointKey, bytes);
        CheckpointStore::ReadSavedLevel();
        LoadAsLevel(stage);
    });
}

void FeedLocalization(std::string_view bytes) {
    OnAStage([&](Stage& stage) {
        stage.Write("Fed.csv", bytes);
        LocalizationTable::get_Instance().Init(Resources::Load<TextAsset>("Fed"), Language::Russian, {});
    });
}

void FeedAtlas(std::string_view bytes) {
    OnAStage([&](Stage& stage) {
        stage.Write("Fed.json", bytes);
        AtlasTable().Load(*Resources::Load<TextAsset>("Fed"));
    });
}

void FeedRecording(std::string_view bytes) {
    OnAStage([&](Stage& stage) {
        // The name has to match the level that LoadAsLevel opens, and the file must be there
        // before playback begins.
        stage.Write("recordings/QuaysideLevel.xml", bytes);
        LoadAsLevel(stage);
        stage.Get<TouchRecorder>("MainCamera").Playback = true;
        stage.Wait(1);
    });
}

void FeedFingers(std::string_view bytes) {
    OnAStage([&](Stage& stage) {
        // Built before the level, so a script that is refused does not cost the loading of a
        // level.
        host::FingerScript fingers(bytes, "fed");
        LoadAsLevel(stage);
        for (int frame = 1; frame <= 60; ++frame) {
            // The touches due in a frame are posted before it runs, and frames count from 1.
            fingers.PostUpTo(frame);
            stage.Step();
        }
    });
}

// The names tell the readers apart for the caller. Preferences and cloud store share one function,
// as they differ only in their path.
constexpr Reader kReaders[] = {
    {"Scene", FeedScene},
    {"Asset", FeedAsset},
    {"Preferences", [](std::string_view bytes) { FeedSaveFile("preferences.json", bytes); }},
    {"Cloud", [](std::string_view bytes) { FeedSaveFile("cloud/store.json", bytes); }},
    {"Checkpoint", FeedCheckpoint},
    {"Localization", FeedLocalization},
    {"Atlas", FeedAtlas},
    {"Recording", FeedRecording},
    {"Fingers", FeedFingers},
};

}  // namespace

// The table is static, so the span stays valid for the whole run.
std::span<const Reader> Readers() { return kReaders; }

}  // namespace test
