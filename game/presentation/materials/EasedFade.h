#pragma once

#include "engine/core/Time.h"
#include "game/flow/markers/SceneAnchor.h"

namespace game {

/// How far a timed fade has come by now, along an anchor's curve. One without a duration is over at once.
struct EasedFade {
    EasedFade(float startTime, float duration, engine::Ref<SceneAnchor> easing) {
        const float elapsed = duration <= 0 ? 1 : (engine::Time::Now() - startTime) / duration;
        isOver = elapsed >= 1;
        share = isOver ? 1 : easing->Curve.Evaluate(elapsed);
    }

    float share;
    bool isOver;
};

}  // namespace game
