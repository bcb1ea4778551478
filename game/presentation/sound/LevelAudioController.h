#pragma once

#include <string>
#include <vector>

#include "engine/scene/Behaviour.h"

namespace game {

class NpcWalker;

/// Starts and stops a scene's music and loops, and lets only the nearest walker be heard. It sits on the object of the
/// `LevelController`.
class LevelAudioController : public engine::Behaviour {
public:
    static void Describe(engine::TypeBuilder<LevelAudioController>& type);
    static bool IsAudioAvailable();
    /// The one on the `LevelController`'s object; null when that has none.
    static engine::Ref<LevelAudioController> OfLevel();

    std::string MainEvent;    ///< the music
    std::string WalkerEvent;  ///< the sound that only the nearest walker makes
    std::string SecondaryEvent = "WindLoop";
    std::string LoopEventA = "MachineryLoop";
    std::string LoopEventB = "StreamLoop";

    std::vector<engine::Ref<NpcWalker>> Walkers;
    bool MusicStarted = false;
    bool StartBlocked = false;
    float StartTime = 0;

    void StartLevelMusic();
    void StopAll();
    /// The music comes back after half a second.
    void StopAllAndSchedule();
    /// The loop comes back after two seconds.
    void StopSecondary();
    void PlaySecondary();
    void AttachToPlayer();

    void Start() override;
    void Update() override;

private:
    void LetNearestWalkerSound();
};

}  // namespace game
