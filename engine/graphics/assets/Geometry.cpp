/*
 * Builds and queries the triangle lists that are handed to the graphics device. Whatever changes
 * the lists here also invalidates the device's copy; code that edits the public vectors directly
 * has to do that itself.
 */
#include "engine/graphics/assets/Geometry.h"

#include "engine/core/Object.h"

namespace engine {

void Geometry::Clear() {
    positions.clear();
    normals.clear();
    colors.clear();
    uv.clear();
    uv2.clear();
    indices.clear();
    sections.clear();
    texture = nullptr;
    cache.Invalidate();
}

void Geometry::AddQuad(const Vector3 (&corners)[4], const Rect& textureArea, Color color) {
    const int first = static_cast<int>(positions.size());
    const Vector2 low = textureArea.Min();
    const Vector2 high = textureArea.Max();
    // Positions, texture coordinates and colours each grow by four, since a list that does not
    // match the positions is ignored.
    positions.insert(positions.end(), corners, corners + 4);
    uv.insert(uv.end(), {low, {low.x, high.y}, high, {high.x, low.y}});
    colors.insert(colors.end(), 4, color);
    // Two clockwise triangles that share the diagonal; with four positions already there, they are
    // 4, 5, 6 and 4, 6, 7.
    for (const int corner : {0, 1, 2, 0, 2, 3}) indices.push_back(first + corner);
    cache.Invalidate();
}

void Geometry::AddQuad(const Rect& area, const Rect& textureArea, Color color) {
    AddQuad({{area.x, area.y, 0}, {area.x, area.YMax(), 0}, {area.XMax(), area.YMax(), 0}, {area.XMax(), area.y, 0}},
            textureArea, color);
}

Geometry::Section Geometry::SectionAt(int index) const {
    if (sections.empty()) return {0, static_cast<int>(indices.size())};
    // An index past the end gets the last section.
    return sections[static_cast<std::size_t>(Mathf::Clamp(index, 0, SectionCount() - 1))];
}

Bounds Geometry::ComputeBounds() const {
    if (positions.empty()) return {};
    // Starting from a real position keeps the origin out of the box unless the geometry reaches
    // it.
    Vector3 low = positions.front();
    Vector3 high = low;
    for (const Vector3& position : positions) {
        low = Vector3::Min(low, position);
        high = Vector3::Max(high, position);
    }
    return Bounds::MinMax(low, high);
}

}  // namespace engine
