#pragma once

#include <cstdint>
#include <vector>

#include "engine/scene/Behaviour.h"

namespace game {

class NavBrushComponent;

/// A volume that makes every link of the brushes inside it unusable while it is switched on.
class NavDisableBox : public engine::Behaviour {
public:
    static void Describe(engine::TypeBuilder<NavDisableBox>& type);

    std::uint32_t Bit = 0;  ///< its own bit of a link's `CutMask`
    std::vector<engine::Ref<NavBrushComponent>> Brushes;
    engine::Vector3 Size;
    engine::Vector3 LastPosition;
    bool PendingRelink = false;
    bool Active = true;

    void set_Bit(std::uint32_t bit) { Bit = bit; }
    void Switch();
    /// The links come back with the next relink.
    void SwitchOff();
    void ApplyCut();
    /// Gives back the links that it cut, and looks again at which brushes are inside.
    void ReleaseCut();

    void Start() override;
    void Update() override;
    void OnDrawGizmos() override;
};

}  // namespace game
