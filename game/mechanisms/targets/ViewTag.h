#pragma once

#include "engine/scene/Behaviour.h"

namespace game {

/// Marks the object of a geometry variant whose forward direction says which way the variant faces.
class ViewTag : public engine::Behaviour {
public:
    // Level directions that facings are measured against.
    static constexpr engine::Vector3 kTowardViewer{-0.70710677f, 0, -0.70710677f};
    static constexpr engine::Vector3 kViewersLeft{-0.70710677f, 0, 0.70710677f};

    static void Describe(engine::TypeBuilder<ViewTag>& type);

    /// The transform of the first tag at or below a variant; throws when there is none.
    static engine::Transform& PivotOf(const engine::Component& variant);
};

/// Marks the part of a variant that holds its `TransformFollower`.
class VariantPartTag : public engine::Behaviour {
public:
    static void Describe(engine::TypeBuilder<VariantPartTag>& type);
};

/// Marks where a carried object sits in a variant.
class VariantSecondaryTag : public engine::Behaviour {
public:
    static void Describe(engine::TypeBuilder<VariantSecondaryTag>& type);
};

/// Marks where `ViewVariantSwap::CarryObject` sits in a variant.
class CarryAnchorTag : public engine::Behaviour {
public:
    static void Describe(engine::TypeBuilder<CarryAnchorTag>& type);
};

}  // namespace game
