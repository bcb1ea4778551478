/*
 * Taps a pond four times at different points and checks that its three pooled effects play in
 * turn, each 0.9 in front of its point, towards the viewer.
 */
#include "game/mechanisms/targets/TapEffectSpawner.h"

#include <gtest/gtest.h>

#include "engine/graphics/renderers/ParticleSystem.h"
#include "tests/support/Near.h"
#include "tests/support/Stage.h"

namespace game {
namespace {

using namespace engine;

TEST(TapEffectSpawner, PlaysItsThreeEffectsInTurnJustInFrontOfTheTappedPoint) {
    test::Stage stage(R"(
      - {name: Rig, prefab: LevelRig}
      - {name: Player, prefab: Player}
      - {name: Quay, prefab: Tile}
      - {name: Pond, prefab: props/BallCatcher, position: [4, -1, -4]})");
    const auto& pond = stage.Get<TapEffectSpawner>("Pond");
    for (int tap = 0; tap < 4; ++tap) {
        const Vector3 point{2.5f + static_cast<float>(tap), -1, -4};
        stage.Wait(1);
        stage.Tap(stage.ScreenPoint(point));
        // Taps 0 to 3 use entries 0, 1, 2 and 0 again, so the last one shows the pool starting
        // over.
        const TapEffect& effect = *At(pond.Pool, tap % 3);
        EXPECT_TRUE(test::Near(effect.GetTransform().Position(), point - Vector3{1, -1, 1}.Normalized() * 0.9f, 0.01f));
        EXPECT_TRUE(effect.Systems.front()->IsPlaying());
    }
}

}  // namespace
}  // namespace game
