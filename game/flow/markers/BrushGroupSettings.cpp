/*
 * Applies one change to the brushes at and below an object: either their default point type or
 * whether their objects are active. The static functions take the root from the caller, while the
 * methods open to scripts pass the component's own object.
 */
#include "game/flow/markers/BrushGroupSettings.h"

#include "engine/Scripting.h"
#include "game/navigation/brushes/NavBrushComponent.h"

namespace game {

using namespace engine;

void BrushGroupSettings::Describe(TypeBuilder<BrushGroupSettings>& type) {
    type.Base<Behaviour>();
    type.Field("PointType", &BrushGroupSettings::PointType);
    type.Method("ApplyPointType", &BrushGroupSettings::ApplyPointType);
    type.Method("DisableBrushes", &BrushGroupSettings::DisableBrushes);
    type.Method("EnableBrushes", &BrushGroupSettings::EnableBrushes);
}

void BrushGroupSettings::SetBrushPointType(Ref<GameObject> root, int pointType) {
    for (const auto& brush : root->GetComponentsInChildren<NavBrushComponent>()) brush->DefaultPointType = pointType;
}

void BrushGroupSettings::SetBrushesActive(Ref<GameObject> root, bool active) {
    // Switching on has to search inactive objects too, since an ordinary search would miss the
    // very brushes it is meant to bring back.
    const Search search = active ? Search::IncludeInactive : Search::ActiveOnly;
    for (const auto& brush : root->GetComponentsInChildren<NavBrushComponent>(search)) {
        brush->GetGameObject().SetActive(active);
    }
}

}  // namespace game
