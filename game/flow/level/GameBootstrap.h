#pragma once

#include "engine/scene/Behaviour.h"

namespace game {

/// Runs in the first scene: suits the quality to the device, starts the services and opens where the player left off.
class GameBootstrap : public engine::Behaviour {
public:
    static void Describe(engine::TypeBuilder<GameBootstrap>& type);

    void ConfigureDeviceQuality();
    void InstantiateStartupPrefab();
    void InitializeServices();
    engine::Routine StartupRoutine();

    void Awake() override;
    void Start() override;
};

}  // namespace game
