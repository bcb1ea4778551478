/*
 * Finds the opposite end of a link, starting from either a point or a brush. Ends may have been
 * destroyed, so a null result can also mean that the far end is gone.
 */
#include "game/navigation/brushes/NavConnection.h"

#include "engine/Scripting.h"
#include "game/navigation/brushes/NavBrushComponent.h"

namespace game {

using namespace engine;

void NavConnection::Describe(TypeBuilder<NavConnection>& type) {
    type.State("Ends", &NavConnection::Ends);
    type.State("Flags", &NavConnection::Flags);
    type.State("Permanent", &NavConnection::Permanent);
    type.State("InUse", &NavConnection::InUse);
    type.State("CutMask", &NavConnection::CutMask);
}

Ref<NavConnectionPoint> NavConnection::GetOther(Ref<NavConnectionPoint> point) const {
    if (point == Ends[0]) return Ends[1];
    if (point == Ends[1]) return Ends[0];
    return nullptr;
}

Ref<NavConnectionPoint> NavConnection::GetFarEnd(Ref<NavBrushComponent> brush) const {
    // The end is tested first because its point may no longer exist. If both ends are on `brush`,
    // the second is returned.
    if (Ends[0] && Ends[0]->Brush == brush) return Ends[1];
    if (Ends[1] && Ends[1]->Brush == brush) return Ends[0];
    return nullptr;
}

}  // namespace game
