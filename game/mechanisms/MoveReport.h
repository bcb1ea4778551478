#pragma once

namespace engine {
class GameObject;
}

/// Tells the level's navigation manager that walkable geometry is on the move.
namespace game::MoveReport {

void Begin(engine::GameObject& moving);
/// Closes every open report, whoever opened it, and has the level relinked.
void End();

}  // namespace game::MoveReport
