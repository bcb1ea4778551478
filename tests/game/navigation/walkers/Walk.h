/*
 * Gives the player tests a common stage and the helpers to tap brushes and wait for results. Load
 * has to come first, as the other helpers look up the player and the brushes by name. They do so
 * anew on each call, so they also work after a second Load has replaced the level.
 */
#pragma once

#include <gtest/gtest.h>

#include "game/flow/level/LevelController.h"
#include "game/mechanisms/touch/TapToWalk.h"
#include "game/navigation/NavManager.h"
#include "game/navigation/brushes/NavBrushComponent.h"
#include "game/navigation/walkers/PlayerCharacter.h"
#include "tests/support/Near.h"
#include "tests/support/Stage.h"

namespace game {

/// A level with the player at the origin, on the tile "Home" and facing +z.
class Walk : public testing::Test {
protected:
    /// Starts afresh, and runs past the first half second, in which taps are refused.
    void Load(std::string_view objects) {
        // The caller's objects are appended to this list, so their text must start with a line
        // break and use the same indentation.
        constexpr std::string_view kStart = R"(
        - {name: Rig, prefab: LevelRig}
        - {name: Player, prefab: Player}
        - {name: Home, prefab: Tile})";
        stage.Restart();
        stage.Load(engine::Format("{}{}", kStart, objects));
        stage.Wait(0.6f);
    }

    PlayerCharacter& Player() { return stage.Get<PlayerCharacter>("Player"); }
    TapToWalk& Control() { return stage.Get<TapToWalk>("Player"); }
    NavManager& Navigation() { return *LevelController::get_NavManager(); }
    engine::Ref<NavBrushComponent> Brush(std::string_view name) {
        return stage.Find(name).GetComponentInChildren<NavBrushComponent>();
    }
    void TapBrush(std::string_view name) { stage.Tap(stage.ScreenPoint(Brush(name)->GetSurfacePoint())); }

    bool IsStandingOn(std::string_view name) {
        // Comparing the next brush as well rules out a player who is just about to leave.
        return IsStandingState(Player().State) && Player().CurrentBrush == Brush(name) &&
               Player().NextBrush == Brush(name);
    }
    bool ArrivesOn(std::string_view name) {
        return stage.WaitUntil([&] { return IsStandingOn(name); }, 10);
    }
    bool IsSteppingTo(std::string_view name, float progress = 0) {
        // With the default progress of 0 this holds as soon as the step begins. Frames are
        // discrete, so the actual progress may lie slightly above the one asked for.
        return stage.WaitUntil([&] { return Player().NextBrush == Brush(name) && Player().StepProgress >= progress; });
    }

    test::Stage stage;
};

}  // namespace game
