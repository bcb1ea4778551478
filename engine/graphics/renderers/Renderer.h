#pragma once

#include <vector>

#include "engine/math/Bounds.h"
#include "engine/scene/Component.h"

namespace engine {

class Material;
struct Geometry;
struct Matrix4x4;

/// The base of everything that cameras draw. It is drawn while it is active and enabled.
class Renderer : public Component {
public:
    static void Describe(TypeBuilder<Renderer>& type);

    /// The first material, which other renderers may use too; null when there is none.
    Ref<Material> SharedMaterial() const { return materials_.empty() ? nullptr : materials_.front(); }
    const std::vector<Ref<Material>>& SharedMaterials() const { return materials_; }
    /// Puts that very material in the first slot.
    void SetMaterial(Ref<Material> material);
    void SetMaterials(std::vector<Ref<Material>> materials) { materials_ = std::move(materials); }

    /// The first material, swapped for a private copy unless it is one already. Writing to it changes nobody else.
    Ref<Material> OwnMaterial();
    const std::vector<Ref<Material>>& OwnMaterials();

    /// In world space.
    virtual Bounds GetBounds() const = 0;
    /// Whether it is drawn and its bounds lie in what some camera showed in the last frame.
    bool IsVisible() const;

    /// The triangles to draw for a camera, or null. `toWorld` arrives as the object's matrix and may be replaced.
    virtual const Geometry* PrepareGeometry(const Matrix4x4& worldToCamera, Matrix4x4& toWorld) = 0;

    void Awake() override;

    int SortingOrder = 0;  ///< within a queue, higher is drawn later whatever the distance

private:
    void MakeOwn(Ref<Material>& slot);

    std::vector<Ref<Material>> materials_;
    std::vector<Ref<Material>> copies_;
};

}  // namespace engine
