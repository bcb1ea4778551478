#pragma once

#include <array>
#include <cstdint>

#include "engine/core/Object.h"
#include "game/navigation/brushes/LinkFlags.h"

namespace game {

class NavBrushComponent;
class NavConnectionPoint;

/// A link between two connection points. The solver pools these: a transient one means something else after a relink.
struct NavConnection {
    static void Describe(engine::TypeBuilder<NavConnection>& type);

    std::array<engine::Ref<NavConnectionPoint>, 2> Ends;  ///< the first is on the brush whose pairing made the link
    LinkFlags Flags = LinkFlags::None;
    bool Permanent = false;  ///< between two static brushes, and kept across relinks
    bool InUse = false;
    std::uint32_t CutMask = 0;  ///< a bit for each disable box that cuts it

    bool Allows(LinkFlags mask) const { return HasAll(Flags, mask); }
    /// Null when `point` is not an end.
    engine::Ref<NavConnectionPoint> GetOther(engine::Ref<NavConnectionPoint> point) const;
    /// The end that is not on `brush`; null when neither is on it.
    engine::Ref<NavConnectionPoint> GetFarEnd(engine::Ref<NavBrushComponent> brush) const;
};

}  // namespace game
