#pragma once

/// Where a type runs within a phase of the frame (`TypeBuilder::Order`). Everything else is at 0.
namespace game::PhaseOrder {

// Awake: users find what they use, and doors are paired before the first solve.
constexpr int kAwakeControllers = -200;  ///< LevelController, SceneTestDriver
constexpr int kAwakeProviders = -100;    ///< ScreenRoot, SpriteAtlas, MaterialInstance
constexpr int kAwakeDoorPairing = 100;   ///< PathConnectorBinder

// Start: the player is registered and the camera sized first; text is measured before layout; the player's start
// replays checkpoints on components that have all started; scripts find the player placed.
constexpr int kStartFirst = -200;  ///< TapToWalk, OrthoSizeFitter, LocalizationLoader
constexpr int kStartNavigation = -100;
constexpr int kStartDoubles = 50;  ///< CloneAnimator, which copies the mesh that the player's strip makes
constexpr int kStartLayout = 100;
constexpr int kStartDoors = 200;
constexpr int kStartActivators = 300;
constexpr int kStartPlayer = 400;
constexpr int kStartSequences = 500;  ///< the components that run a sequence at start

// Update: a relink sees this frame's couplings and followers.
constexpr int kUpdateTouches = -100;
constexpr int kUpdateNavigation = 100;

// LateUpdate: the player's doubles copy this frame's pose.
constexpr int kLateUpdateDoubles = 100;

}  // namespace game::PhaseOrder
