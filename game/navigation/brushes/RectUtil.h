#pragma once

#include "engine/math/Rect.h"

namespace game::RectUtil {

/// Unlike `Rect::Overlaps`, edges that only touch count.
constexpr bool Overlaps(const engine::Rect& a, const engine::Rect& b) {
    return !(a.x > b.XMax() || a.XMax() < b.x || a.y > b.YMax() || a.YMax() < b.y);
}

/// By `margin` on every side.
constexpr engine::Rect Grown(const engine::Rect& rect, float margin) {
    return {rect.x - margin, rect.y - margin, rect.width + 2 * margin, rect.height + 2 * margin};
}

}  // namespace game::RectUtil
