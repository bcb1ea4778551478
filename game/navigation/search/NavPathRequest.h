#pragma once

#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "game/navigation/brushes/LinkFlags.h"

namespace game {

class NavBrushComponent;

enum class NavPathRequestState { Pending = 0, Searching = 1, Done = 2 };

/// A question to the `NavManager`, and in time its answer. The asker shares it with the queue until it removes it.
struct NavPathRequest {
    static void Describe(engine::TypeBuilder<NavPathRequest>& type);

    NavPathRequestState State = NavPathRequestState::Pending;
    engine::Ref<NavBrushComponent> From;
    engine::Ref<NavBrushComponent> To;
    LinkFlags Mask = LinkFlags::None;
    std::vector<engine::Ref<NavBrushComponent>> Path;  ///< start first; empty when there is no route

    void Init(engine::Ref<NavBrushComponent> from, engine::Ref<NavBrushComponent> to, LinkFlags mask);
    std::string ToString() const;
};

}  // namespace game
