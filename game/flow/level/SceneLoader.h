#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Behaviour.h"

namespace game {

/// Runs in the loading scene, between two others: frees what the last one left and loads the next, or the
/// first menu should that fail.
class SceneLoader : public engine::Behaviour {
public:
    static constexpr std::string_view kLoadingScene = "Loading";

    static void Describe(engine::TypeBuilder<SceneLoader>& type);

    static std::string& PendingScene();

    void Start() override;

private:
    engine::Routine LoadPendingScene();
};

}  // namespace game
