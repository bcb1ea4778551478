/*
 * Lays out the controls from a flat list of entries in which a parent stands before its children.
 * While recording, Add appends; Arrange then sums up the sizes from the last entry to the first,
 * sets the rectangles from the first to the last, and switches Add to handing them out in order.
 * The group functions keep track of the open parent only while recording.
 */
#include "engine/gui/GUILayoutTree.h"

#include "engine/math/Mathf.h"

namespace engine {

void GUILayoutTree::BeginRecording(const Rect& screen) {
    entries_.clear();
    entries_.push_back({{.kind = Kind::Area, .area = screen}});
    openGroup_ = 0;
    recording_ = true;
}

GUILayoutTree::Place GUILayoutTree::Add(const Request& request) {
    if (recording_) {
        entries_.push_back({request, request.kind == Kind::Area ? 0 : openGroup_});
        return {};
    }
    // A request of another kind does not move the cursor on, so handing out resumes at the next
    // request that matches the waiting entry.
    if (nextToHandOut_ >= entries_.size() || entries_[nextToHandOut_].kind != request.kind) return {};
    const Entry& entry = entries_[nextToHandOut_++];
    return {entry.rect, entry.content.y};
}

GUILayoutTree::Place GUILayoutTree::BeginGroup(const Request& request) {
    const Place place = Add(request);
    if (recording_) openGroup_ = entries_.size() - 1;
    return place;
}

void GUILayoutTree::EndGroup() {
    if (recording_) openGroup_ = entries_[openGroup_].parent;
}

void GUILayoutTree::Arrange() {
    for (std::size_t i = entries_.size(); i-- > 0;) {
        if (entries_[i].kind != Kind::Area) Measure(entries_[i], entries_[entries_[i].parent]);
    }
    for (Entry& entry : entries_) {
        if (entry.kind == Kind::Area) {
            entry.rect = entry.area;
        } else {
            Position(entry, entries_[entry.parent]);
        }
    }
    recording_ = false;
    nextToHandOut_ = 1;
}

void GUILayoutTree::Measure(Entry& entry, Entry& parent) {
    const bool across = parent.RunsAcross();
    // A scroll view is left out, so tall content scrolls and does not enlarge the group around it.
    if (entry.kind == Kind::Vertical || entry.kind == Kind::Horizontal) entry.size = entry.content;
    if (entry.kind == Kind::Space) {
        (across ? entry.size.y : entry.size.x) = 0;
        (across ? entry.stretchesY : entry.stretchesX) = false;
    }

    parent.content = across ? Vector2{parent.content.x + entry.size.x, Mathf::Max(parent.content.y, entry.size.y)}
                            : Vector2{Mathf::Max(parent.content.x, entry.size.x), parent.content.y + entry.size.y};
    if (across ? entry.stretchesX : entry.stretchesY) ++parent.stretchers;
    parent.stretchesX = parent.stretchesX || entry.stretchesX;
    parent.stretchesY = parent.stretchesY || entry.stretchesY;
}

void GUILayoutTree::Position(Entry& entry, Entry& parent) {
    const Vector2 room{parent.rect.width - parent.barWidth, parent.rect.height};
    const bool across = parent.RunsAcross();
    // In a row 300 wide whose children need 100, two stretchers get 100 each on top of their own
    // size. Content that is too big leaves nothing to spare and runs over.
    const float spare = Mathf::Max(across ? room.x - parent.content.x : room.y - parent.content.y, 0.0f);
    const float share = spare / static_cast<float>(Mathf::Max(parent.stretchers, 1));

    entry.rect = {parent.rect.x, parent.rect.y, entry.size.x, entry.size.y};
    if (entry.stretchesX) entry.rect.width = across ? entry.size.x + share : room.x;
    if (entry.stretchesY) entry.rect.height = across ? room.y : entry.size.y + share;
    (across ? entry.rect.x : entry.rect.y) += parent.used;
    parent.used += across ? entry.rect.width : entry.rect.height;
}

}  // namespace engine
