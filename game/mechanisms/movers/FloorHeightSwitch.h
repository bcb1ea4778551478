#pragma once

#include <vector>

#include "engine/scene/Behaviour.h"

namespace engine {
class Material;
}

namespace game {

/// Drops the player onto the floor that lies below one of two heights.
class PlayerFloorPlacer : public engine::Behaviour {
public:
    static void Describe(engine::TypeBuilder<PlayerFloorPlacer>& type);

    engine::Ref<engine::Transform> Player;
    engine::Ref<engine::Transform> PoseMarker;  ///< is left where the player stood
    float LowerHeight = 0;
    float UpperHeight = 0;

    float CurrentHeight = 0;

    void Place(bool upper);

    void Start() override { CurrentHeight = UpperHeight; }
};

enum class FloorHeight { Lower = 0, Upper = 1 };

/// Moves the player between two floors, and fades a set of materials to match.
class FloorHeightSwitch : public engine::Behaviour {
public:
    static void Describe(engine::TypeBuilder<FloorHeightSwitch>& type);

    std::vector<engine::Ref<engine::Material>> Materials;
    bool CanToggle = true;  ///< false while it switches
    FloorHeight Height = FloorHeight::Lower;
    engine::Ref<PlayerFloorPlacer> Placer;

    float Fade = 0;

    void Toggle();
    engine::Routine SwitchFloor(FloorHeight height);

    void Start() override { WriteFade(0); }

private:
    void WriteFade(float fade);
};

}  // namespace game
