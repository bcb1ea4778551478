#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/graphics/DeviceCache.h"
#include "engine/math/Bounds.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"

namespace engine {

class Texture;

inline constexpr Rect kWholeTexture{0, 0, 1, 1};

/// Triangles as the graphics device takes them. Seen from the front, a triangle's corners run clockwise.
struct Geometry {
    /// A run of `indices` that is drawn with one material.
    struct Section {
        int first = 0;
        int count = 0;
    };

    void Clear();
    /// The corners go round from the bottom left: up, right, down.
    void AddQuad(const Vector3 (&corners)[4], const Rect& textureArea, Color color);
    /// In the plane z = 0.
    void AddQuad(const Rect& area, const Rect& textureArea, Color color);

    int SectionCount() const { return sections.empty() ? 1 : static_cast<int>(sections.size()); }
    Section SectionAt(int index) const;
    Bounds ComputeBounds() const;

    std::vector<Vector3> positions;
    // Each of these is ignored unless it has an entry for every position.
    std::vector<Vector3> normals;
    std::vector<Color> colors;
    std::vector<Vector2> uv;
    std::vector<Vector2> uv2;

    std::vector<int> indices;
    std::vector<Section> sections;  ///< none: all the indices are one section
    Ref<Texture> texture;           ///< when set, stands in for the material's main texture
    mutable DeviceCache cache;
};

}  // namespace engine
