#pragma once

#include <string>

#include "engine/core/types/EnumNames.h"
#include "game/flow/level/LevelController.h"
#include "game/flow/level/LevelRegistry.h"
#include "tests/support/Stage.h"

namespace test {

inline constexpr const char* kEmptyLevel = "objects: [{name: Level, components: {LevelController: {}}}]";

/// Hides every level and menu behind a scene that has only a controller, so that a test sees the flow alone.
inline void WriteEmptyLevels(Stage& stage) {
    for (const engine::Enumerator& id : engine::Enumerators<game::LevelId>()) {
        if (id.value < static_cast<int>(game::kFirstLevel)) continue;
        const char* suffix = game::IsMenu(game::LevelId{id.value}) ? "" : "Level";
        stage.Write("scenes/" + id.name + suffix + ".yaml", kEmptyLevel);
    }
}

/// Lets a load run its course, and answers the scene that it ends in.
inline std::string Arrive(Stage& stage) {
    stage.Step(6);
    return engine::Scene::LoadedName();
}

inline std::string Boot(Stage& stage) {
    stage.Open("Start");
    return Arrive(stage);
}

inline std::string Enter(Stage& stage, game::LevelId id) {
    game::LevelRegistry::get_Instance().LoadLevel(id);
    return Arrive(stage);
}

inline std::string Raise(Stage& stage, game::LevelEventKind kind) {
    game::LevelController::Hub(kind).Raise();
    return Arrive(stage);
}

}  // namespace test
