#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/Behaviour.h"

namespace game {

class MaterialInstance;

/// A link in a chain that powers up and down like a circuit. Its level drives a hum and the glow of materials.
class PoweredLoopSound : public engine::Behaviour {
public:
    static constexpr std::string_view LoopEvent = "PowerHum";

    static void Describe(engine::TypeBuilder<PoweredLoopSound>& type);

    float RiseRate = 8;  ///< level per second
    float FallRate = 8;
    bool On = false;
    float Level = 0;  ///< 0 to 1
    engine::Ref<PoweredLoopSound> Parent;
    std::vector<engine::Ref<MaterialInstance>> Materials;
    bool Silent = true;
    float Volume = 1;
    bool Driven = false;  ///< powers its children by its own `Level`, whatever its switch says

    /// Whether every link is on, up to the root or to the first driven one. Throws when the chain is a ring.
    bool IsPowered() const;
    bool IsActive() const;

    void SwitchOn() { On = true; }
    void SwitchOff() { On = false; }
    void Unlink() { Parent = nullptr; }
    void Silence();
    void Unsilence() { Silent = false; }

    void Update() override;
};

}  // namespace game
