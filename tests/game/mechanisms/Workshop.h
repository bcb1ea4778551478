#pragma once

#include <gtest/gtest.h>

#include <string>

#include "game/flow/level/LevelController.h"
#include "game/mechanisms/rotation/Rotator.h"
#include "game/navigation/NavManager.h"
#include "game/navigation/walkers/PlayerCharacter.h"
#include "tests/support/Handles.h"
#include "tests/support/Near.h"
#include "tests/support/Stage.h"

namespace test {

/// A started level: the rig, the player on the tile "Quay" at (-2, 0, 0), and the objects under test. The tile
/// "MovingTile" is one that may move.
class Workshop : public Stage {
public:
    /// Taps count as double this soon after one another.
    static constexpr float kTapPause = 0.6f;

    explicit Workshop(std::string_view objects, StageOptions options = {}) : Stage(std::move(options)) {
        Write("prefabs/MovingTile.yaml",
              "{name: MovingTile, prefab: Tile, components: {NavBrushComponent: {IsStatic: false}}}");
        objects.remove_prefix(objects.find_first_not_of('\n'));
        const std::string indent(objects.find_first_not_of(' '), ' ');
        Load(indent + "- {name: Rig, prefab: LevelRig}\n" +                         //
             indent + "- {name: Player, prefab: Player, position: [-2, 0, 0]}\n" +  //
             indent + "- {name: Quay, prefab: Tile, position: [-2, 0, 0]}\n" + std::string(objects));
        Step(2);
    }

    game::Rotator& RotatorOf(std::string_view name) const { return Get<game::Rotator>(name); }
    float AngleOf(std::string_view name) const { return RotatorOf(name).Angle; }
    engine::Transform& TransformOf(std::string_view name) const { return Find(name).GetTransform(); }
    int OpenMoveReports() const { return game::LevelController::get_NavManager()->MoveCount; }

    /// Taps a tile; true when the player gets there.
    bool WalkTo(std::string_view tile) {
        Wait(kTapPause);
        TapOn(tile);
        const bool arrived = WaitUntil([&] { return Near(PositionOf("Player"), PositionOf(tile), 0.01f); }, 4);
        Wait(kTapPause);
        return arrived;
    }
};

}  // namespace test
