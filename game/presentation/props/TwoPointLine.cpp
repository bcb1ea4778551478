/*
 * Copies the world positions of two transforms into the line's first two points every frame.
 * Without a line nothing happens; with one, both transforms must be set.
 */
#include "game/presentation/props/TwoPointLine.h"

#include "engine/Scripting.h"
#include "engine/graphics/renderers/LineRenderer.h"

namespace game {

using namespace engine;

void TwoPointLine::Describe(TypeBuilder<TwoPointLine>& type) {
    type.Base<Behaviour>();
    type.Field("Line", &TwoPointLine::Line);
    type.Field("PointA", &TwoPointLine::PointA);
    type.Field("PointB", &TwoPointLine::PointB);
}

void TwoPointLine::Update() {
    if (!Line) return;
    Line->SetPosition(0, PointA->Position());
    Line->SetPosition(1, PointB->Position());
}

}  // namespace game
