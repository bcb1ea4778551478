#pragma once

namespace game {

/// Who may cross a link. A walker's mask is a set of these too, and the link must carry all of them.
enum class LinkFlags {
    None = 0,
    Walk = 1,     ///< the player
    Patrol = 2,   ///< autonomous walkers
    Carry = 4,    ///< carriers
    Tilt = 8,     ///< nobody asks for it
    Usable = 16,  ///< cleared while a disable box cuts the link
    Level = 32,   ///< autonomous walkers that keep off tilted links

    // What a link is made with.
    Plain = Walk | Patrol | Carry | Tilt | Usable | Level,
    OnFoot = Walk | Usable,
    CarrierOnly = Carry | Usable,
    RoundEdge = Patrol | Tilt | Usable,
};

constexpr LinkFlags operator|(LinkFlags a, LinkFlags b) {
    return static_cast<LinkFlags>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr LinkFlags& operator|=(LinkFlags& a, LinkFlags b) { return a = a | b; }
constexpr LinkFlags Without(LinkFlags flags, LinkFlags removed) {
    return static_cast<LinkFlags>(static_cast<int>(flags) & ~static_cast<int>(removed));
}
constexpr bool HasAll(LinkFlags flags, LinkFlags wanted) { return (flags | wanted) == flags; }

constexpr LinkFlags kPlayerMask = LinkFlags::Walk | LinkFlags::Usable;
constexpr LinkFlags kCarrierMask = LinkFlags::Carry | LinkFlags::Usable;

}  // namespace game
