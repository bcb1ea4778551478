/*
 * Looks for damage that shows only after many repetitions. One test kills the real program again
 * and again while it saves, then reads its files back. The others tour the project's scenes and
 * compare a measure, bytes in use or GL objects, taken before and after; they share the tour and
 * differ in what they measure and whether they draw.
 */
#include <GLES3/gl3.h>
#include <gtest/gtest.h>
#include <malloc.h>

#include <csignal>
#include <random>
#include <thread>

#include "engine/core/storage/KeyValueFile.h"
#include "engine/scene/content/Project.h"
#include "tests/faults/Amount.h"
#include "tests/support/Pixels.h"
#include "tests/support/ProgramRun.h"

// A weak symbol without a definition has a null address, so this also links in builds without a
// sanitizer, and BytesInUse can test for it.
extern "C" [[gnu::weak]] std::size_t __sanitizer_get_current_allocated_bytes();

namespace test {
namespace {

using namespace engine;

// With its menu, this goes round and round, and most of its time goes into saving.
constexpr std::string_view kRestlessLevel = R"(objects:
  - name: Script
    components:
      LevelController: {}
      SequenceOnStart: {Sequence: {Actions: [{Kind: RaiseEvent, EventKind: LevelCompleted}]}})";

constexpr std::string_view kMenuThatGoesOn = R"(objects:
  - name: Script
    components:
      LevelController: {}
      LevelPortal: {Target: Boathouse}
      SequenceOnStart: {Sequence: {Actions: [{Target: Script, ComponentTypeName: LevelPortal, MethodName: Enter}]}})";

TEST(Endurance, AKillWhileSavingLosesNothing) {
    const TemporaryFolder content;
    content.Write("scenes/BoathouseLevel.yaml", kRestlessLevel);
    content.Write("scenes/Harbour.yaml", kMenuThatGoesOn);
    content.Write("scenes/Loading.yaml", "objects: [{components: {SceneLoader: {}}}]");

    Stage stage;
    // Progress from before the first run, which must survive the kills just as the progress saved
    // by the runs does.
    stage.Data().Write("preferences.json", R"({"Quayside.Completed": 1})");
    std::mt19937 random(1);
    for (int kills = Amount("SIGHTLINE_KILLS", 10); kills > 0; --kills) {
        // Emptied before a run, for otherwise the wait below would find the line of the run
        // before. The other files stay, so a run starts from what the last kill left behind.
        stage.Data().Write("sightline.log", "");
        ProgramRun run(
            {"--headless", "--content", content.Path(), "--data", stage.Data().Path(), "--scene", "BoathouseLevel"});
        // The level is completed before the program goes on to Harbour, so after this line there
        // is progress to look for. The wait gives up after 10,000 tries, at least ten seconds.
        for (int tries = 0;
             tries < 10'000 && !Text::Contains(stage.Data().Read("sightline.log"), "Loading level Harbour"); ++tries) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // Up to 30 ms more, so that the kills fall at different moments of the saving.
        std::this_thread::sleep_for(std::chrono::microseconds(random() % 30'000));
        run.Signal(SIGKILL);
        const ProgramResult result = run.Wait();
        // 128 + 9 = 137 means that the kill ended the program; another status means it ended by
        // itself beforehand.
        ASSERT_EQ(result.status, 128 + SIGKILL) << result.errors;

        for (const char* name : {"/preferences.json", "/cloud/store.json"}) {
            KeyValueFile file(stage.Data().Path() + name);
            file.Load();
            for (const char* key : {"Quayside.Completed", "Boathouse.Completed"}) {
                ASSERT_TRUE(file.Find<int>(key) && *file.Find<int>(key) == 1) << key << " in " << name;
            }
        }
    }
    EXPECT_EQ(stage.CountLogged("damaged"), 0);
}

std::size_t BytesInUse() {
    // A sanitizer brings its own allocator, which mallinfo2 knows nothing of.
    if (__sanitizer_get_current_allocated_bytes) return __sanitizer_get_current_allocated_bytes();
    // Large blocks are mapped separately and are missing from uordblks, so hblkhd is added.
    return mallinfo2().uordblks + mallinfo2().hblkhd;
}

/// The stage keeps every line of the log, which the game does not. A heap block has two words beside its bytes.
std::size_t BytesBesideTheLog(const Stage& stage) {
    std::size_t log = stage.Log().capacity() * sizeof(LogEntry);
    for (const LogEntry& entry : stage.Log()) {
        for (const std::string* text : {&entry.text, &entry.context}) {
            // A capacity no larger than an empty string's means that the text sits inside the
            // string object, which sizeof(LogEntry) already covers.
            if (text->capacity() > std::string().capacity()) log += text->capacity() + 2 * sizeof(void*);
        }
    }
    return BytesInUse() - log;
}

int CountGlObjects() {
    constexpr GLuint kHighestName = 200'000;
    int count = 0;
    for (GLuint name = 1; name < kHighestName; ++name) {
        // GL has no call that lists its objects, so names are tried one by one. Each kind numbers
        // its objects separately, so one name can count several times. Needs the GL context of a
        // living stage.
        count += glIsBuffer(name) + glIsTexture(name) + glIsFramebuffer(name) + glIsRenderbuffer(name) +
                 glIsVertexArray(name) + glIsProgram(name);
    }
    return count;
}

/// What `measure` says once everything that is kept has been loaded, and again many scene loads later.
template <class Measure>
auto MeasureAcrossSceneLoads(bool draw, Measure measure) {
    Stage stage({.screenWidth = 192, .screenHeight = 256});
    // The first two scenes of the project are left out. At least one must remain, or the loop
    // below would not advance.
    const std::vector<std::string> scenes(Project::Get().scenes.begin() + 2, Project::Get().scenes.end());
    const auto tour = [&] {
        for (const std::string& scene : scenes) {
            stage.Open(scene);
            stage.Step(3);
            if (draw) Screenshot();
        }
    };
    // What is loaded once and then kept must be in place before the first measure, or it would
    // look like a leak.
    tour();
    tour();
    const auto before = measure(stage);
    int loads = 0;
    // Counts in whole tours, so both measures are taken in the same last scene: with 7 scenes, 40
    // loads become 42.
    for (; loads < Amount("SIGHTLINE_SCENE_LOADS", 40); loads += Count(scenes)) tour();
    const auto after = measure(stage);
    std::cout << Format("{} loads: from {} to {}\n", loads, before, after);
    return std::pair(before, after);
}

// Without drawing: the driver's own memory comes and goes by a megabyte or two.
TEST(Endurance, SceneLoadsLeaveMemoryFlat) {
    // 262,144 bytes in total; over 40 loads that lets about 6.5 kB a load go unnoticed.
    constexpr std::size_t kAllocatorSlack = 256 << 10;
    const auto [before, after] = MeasureAcrossSceneLoads(/*draw=*/false, BytesBesideTheLog);
    EXPECT_LE(after, before + kAllocatorSlack);
}

TEST(Endurance, SceneLoadsLeaveGlObjectsFlat) {
    const auto [before, after] = MeasureAcrossSceneLoads(/*draw=*/true, [](const Stage&) { return CountGlObjects(); });
    // Guards the comparison below, which two counts of zero would also pass.
    EXPECT_GT(before, 0);
    EXPECT_EQ(after, before);
}

}  // namespace
}  // namespace test
