#pragma once

#include <string_view>
#include <vector>

#include "game/flow/triggers/TriggerBase.h"

namespace game {

/// Keeps two of a level's geometry variants live and parks the others. Each variant has a camera of its own that moves
/// with it, so the two are drawn one over the other wherever they stand.
class ViewSwitch : public TriggerBase {
public:
    /// All that the main camera still draws after `ShowLayerOnly`.
    static constexpr std::string_view kOverlayLayerName = "Overlay";

    static void Describe(engine::TypeBuilder<ViewSwitch>& type);

    std::vector<engine::Ref<engine::Transform>> Variants;
    engine::Vector3 ParkOffset{0, 0, -100};
    bool SwitchingEnabled = false;  ///< without it, only the second variant is drawn and nothing moves
    std::vector<engine::Ref<engine::Component>> ShowOnStart;
    engine::Ref<engine::Transform> SecondVariant;   ///< the one that faces the viewer; it stands at the origin
    engine::Ref<engine::Transform> CurrentVariant;  ///< the one that is drawn behind it

    engine::Ref<engine::Transform> PlayerVariant;  ///< as last found

    void Refresh();
    /// Ignores a variant that is live already.
    void SetCurrent(engine::Ref<engine::Transform> variant);
    void SetVariants(std::vector<engine::Ref<engine::Transform>> variants);
    engine::Vector3 GetParkPosition(int index) const { return ParkOffset * static_cast<float>(index + 2); }
    engine::Ref<engine::Transform> get_PlayerVariant() const { return PlayerVariant; }

    void ShowLayerOnly();
    void Disable() { SwitchingEnabled = false; }
    void HideMainView();
    void ShowSecondOnly();
    void FindPlayerVariant();
    void ShowAll();
    void SetupOverlay();

    void Start() override { ShowAll(); }
    void Update() override { SetupOverlay(); }

private:
    void SetLive(int index, bool live);
};

}  // namespace game
