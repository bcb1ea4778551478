/*
 * Registers marker components that hold no data, so that only their place in the hierarchy has
 * meaning, and looks up a variant's pivot through one of them.
 */
#include "game/mechanisms/targets/ViewTag.h"

#include "engine/Scripting.h"

namespace game {

using namespace engine;

void ViewTag::Describe(TypeBuilder<ViewTag>& type) { type.Base<Behaviour>(); }

Transform& ViewTag::PivotOf(const Component& variant) {
    return variant.GetComponentInChildren<ViewTag>()->GetTransform();
}

void VariantPartTag::Describe(TypeBuilder<VariantPartTag>& type) { type.Base<Behaviour>(); }

void VariantSecondaryTag::Describe(TypeBuilder<VariantSecondaryTag>& type) { type.Base<Behaviour>(); }

void CarryAnchorTag::Describe(TypeBuilder<CarryAnchorTag>& type) { type.Base<Behaviour>(); }

}  // namespace game
