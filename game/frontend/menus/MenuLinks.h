#pragma once

#include <string>

#include "engine/scene/Behaviour.h"

namespace game {

enum class LevelId;

/// Loads a level for a scripted step, or any scene by its name.
class LevelLoadButton : public engine::Behaviour {
public:
    static void Describe(engine::TypeBuilder<LevelLoadButton>& type);

    std::string SceneName;  ///< empty: the text of the first text mesh at or below this object
    game::LevelId LevelId{};
    bool IsLoading = false;

    /// Once only; without the loading scene, and without touching the progress.
    void LoadScene();
    void LoadLevel();
};

/// Opens a web page in the system's browser.
class UrlLink : public engine::Behaviour {
public:
    static void Describe(engine::TypeBuilder<UrlLink>& type);

    std::string Url = HomePage();

    /// The project's setting of that name.
    static std::string HomePage();

    void Open();
};

}  // namespace game
