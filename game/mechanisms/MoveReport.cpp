/*
 * Forwards both calls to the navigation manager that the level controller returns at that moment,
 * keeping no state here.
 */
#include "game/mechanisms/MoveReport.h"

#include "game/flow/level/LevelController.h"
#include "game/navigation/NavManager.h"

namespace game::MoveReport {

void Begin(engine::GameObject& moving) { LevelController::get_NavManager()->BeginMove(moving); }

void End() { LevelController::get_NavManager()->EndMove(); }

}  // namespace game::MoveReport
