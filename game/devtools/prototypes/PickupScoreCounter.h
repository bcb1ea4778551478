#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/scene/Behaviour.h"

namespace game {

/// Counts what the player has run into: hits on one layer, and pickups by name on another. Without a counter in the
/// scene, the class-wide questions answer zero or nothing.
class PickupScoreCounter : public engine::Behaviour {
public:
    static void Describe(engine::TypeBuilder<PickupScoreCounter>& type);

    static engine::Ref<PickupScoreCounter> get_Instance();
    static void ClearInstance();
    static int GetHitCount();
    static std::vector<std::string> GetCountedNames();
    static int GetCount(const std::string& name);
    static float GetElapsed();
    static void RegisterHit(engine::Ref<engine::GameObject> object);

    std::string HitLayerName = "Hazard";
    std::string CountLayerName = "Pickup";
    int HitCount = 0;
    std::map<std::string, int> Counts;
    float StartTime = 0;

    void Update() override;
};

}  // namespace game
