#pragma once

#include <cstddef>
#include <vector>

#include "engine/math/Rect.h"

namespace engine {

/// The controls that a layout call of `OnGUI` announces, and where they go. The call after it makes the same requests
/// in the same order, and is given the places.
class GUILayoutTree {
public:
    enum class Kind { Control, Space, Vertical, Horizontal, ScrollView, Area };

    struct Request {
        Kind kind = Kind::Control;
        Vector2 size{};  ///< the least that it needs; a space uses whichever runs along its group
        bool stretchesX = false;
        bool stretchesY = false;
        Rect area{};         ///< an area's place
        float barWidth = 0;  ///< what a scroll view keeps free on its right
    };

    struct Place {
        Rect rect;
        float contentHeight = 0;
    };

    void BeginRecording(const Rect& screen);
    /// Works out the places, and starts handing them out.
    void Arrange();

    /// A request that the layout call did not make, because a button has changed things since, gets an empty place.
    Place Add(const Request& request);
    Place BeginGroup(const Request& request);
    void EndGroup();

private:
    struct Entry : Request {
        std::size_t parent = 0;
        Vector2 content{};  ///< what its children need
        int stretchers = 0;
        float used = 0;
        Rect rect{};

        bool RunsAcross() const { return kind == Kind::Horizontal; }
    };

    static void Measure(Entry& entry, Entry& parent);
    static void Position(Entry& entry, Entry& parent);

    std::vector<Entry> entries_;  ///< parents first; the first is the screen
    std::size_t openGroup_ = 0;
    std::size_t nextToHandOut_ = 0;
    bool recording_ = false;
};

}  // namespace engine
