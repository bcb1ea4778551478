#pragma once

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "game/flow/level/LevelController.h"
#include "game/navigation/NavManager.h"
#include "game/navigation/brushes/NavBrushComponent.h"
#include "game/navigation/walkers/PlayerCharacter.h"
#include "tests/support/Near.h"
#include "tests/support/Stage.h"

namespace test {

/// Points that differ by a multiple of this coincide on screen.
inline constexpr engine::Vector3 kAlongView{1, -1, 1};

/// A level that is put together line by line, with the player on a tile called "Home".
class Layout : public Stage {
public:
    static constexpr const char* kMovable = "components: {NavBrushComponent: {IsStatic: false}}";

    explicit Layout(engine::Vector3 home = {-6, 0, 6}, StageOptions options = {}) : Stage(std::move(options)) {
        Add("Rig", "LevelRig", {});
        Add("Player", "Player", home);
        Add("Home", "Tile", home);
    }

    /// `prefab` may be empty; `keys` are further keys of the object.
    void Add(std::string_view name, std::string_view prefab, engine::Vector3 at, std::string_view keys = "") {
        scene_ += engine::Format("- {{name: {}, position: [{}, {}, {}]{}{}{}{}}}\n", name, at.x, at.y, at.z,
                                 prefab.empty() ? "" : ", prefab: ", prefab, keys.empty() ? "" : ", ", keys);
    }
    /// Tiles called `prefix`0, `prefix`1 and so on.
    void AddRow(std::string_view prefix, engine::Vector3 first, engine::Vector3 step, int count) {
        for (int i = 0; i < count; ++i) {
            Add(engine::Format("{}{}", prefix, i), "Tile", first + step * static_cast<float>(i));
        }
    }
    /// Loads the level and runs it until everything is linked.
    void Begin() {
        Load(scene_);
        Step(2);
    }

    static game::NavManager& Nav() { return *game::LevelController::get_NavManager(); }
    game::PlayerCharacter& Player() const { return Get<game::PlayerCharacter>("Player"); }
    game::NavBrushComponent& Brush(std::string_view name) const { return Get<game::NavBrushComponent>(name); }
    bool Connected(std::string_view from, std::string_view to) const {
        return Nav().IsConnected(Brush(from), Brush(to), game::NavManager::ConnectRadius);
    }
    void MoveBy(std::string_view name, engine::Vector3 offset) const {
        Find(name).GetTransform().Translate(offset, engine::Space::World);
    }
    void Relink() {
        Nav().EndMove();
        Step();
    }

    /// Taps there, once taps are taken, and waits for the player to stand on the brush `goal`.
    bool WalkByTap(engine::Vector3 tapAt, std::string_view goal) {
        Wait(0.6f);
        Tap(ScreenPoint(tapAt));
        const game::NavBrushComponent* brush = &Brush(goal);
        return WaitUntil([&] { return Player().CurrentBrush == brush && Player().NextBrush == brush; }, 10);
    }
    bool WalkByTap(std::string_view goal) { return WalkByTap(PositionOf(goal), goal); }

private:
    std::string scene_;
};

}  // namespace test
