#pragma once

#include <string_view>

#include "game/flow/level/LevelId.h"
#include "tests/support/Stage.h"

// The game's UI and its two menus, worked with real fingers. Each of these waits for what it needs, and throws when
// that does not come.

namespace test {

/// Where an object of the UI is on the screen.
engine::Vector2 UIPointOf(Stage& stage, std::string_view path);
/// Taps a button of the UI once it has faded in and input is not locked.
void TapButton(Stage& stage, std::string_view path);
/// Taps a button of the phone's share sheet or alert.
void TapPanelButton(Stage& stage, std::string_view label);

/// Until that level or menu is the running scene and has started.
void WaitForScene(Stage& stage, game::LevelId id);
/// Until the running menu has played its opening and takes touches.
void WaitForMenu(Stage& stage);
/// Drags the harbour's wheel until that level is at the front.
void TurnWheelTo(Stage& stage, game::LevelId id);
/// From either menu to any level or menu, by way of the other menu if need be.
void EnterFromMenu(Stage& stage, game::LevelId id);
/// Through the level's own menu. Answers once a chapter menu is running.
void LeaveLevel(Stage& stage);

}  // namespace test
