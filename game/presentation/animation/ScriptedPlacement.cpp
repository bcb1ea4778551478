/*
 * Keeps four lines at the borders between the thirds of a picture, measured from its centre. Start
 * works out the full-screen places and the first Update the square ones; from then on each Update
 * sets the side lines directly and mixes the level ones from their two places by Blend.
 * PlayTransition starts the clip that animates Blend.
 */
#include "game/presentation/animation/ScriptedPlacement.h"

#include "engine/Scripting.h"
#include "engine/animation/Animation.h"
#include "game/flow/sequences/ClipPlayback.h"
#include "game/frontend/layout/ScreenRoot.h"
#include "game/frontend/photo/PhotoModeController.h"

namespace game {

using namespace engine;

namespace {

/// A local position at the line's own depth.
Vector3 PlaceFor(Ref<Component> line, float x, float y) {
    // Top and Bottom arrive here even when unset; they get depth 0, and Slide later ignores the
    // result.
    return {x, y, line ? line->GetTransform().LocalPosition().z : 0};
}

}  // namespace

void ScriptedPlacement::Describe(TypeBuilder<ScriptedPlacement>& type) {
    type.Base<Behaviour>();
    type.Field("Top", &ScriptedPlacement::Top);
    type.Field("Bottom", &ScriptedPlacement::Bottom);
    type.Field("Left", &ScriptedPlacement::Left);
    type.Field("Right", &ScriptedPlacement::Right);
    type.State("ThirdWidth", &ScriptedPlacement::ThirdWidth);
    type.State("ThirdHeight", &ScriptedPlacement::ThirdHeight);
    type.Field("FormatSource", &ScriptedPlacement::FormatSource);
    type.State("TopFullScreen", &ScriptedPlacement::TopFullScreen);
    type.State("BottomFullScreen", &ScriptedPlacement::BottomFullScreen);
    type.State("TopSquare", &ScriptedPlacement::TopSquare);
    type.State("BottomSquare", &ScriptedPlacement::BottomSquare);
    type.Field("Blend", &ScriptedPlacement::Blend);
    type.Field("Clip", &ScriptedPlacement::Clip);
    type.Method("PlayTransition", &ScriptedPlacement::PlayTransition);
}

void ScriptedPlacement::PlayTransition() { PlayAsDefault(*GetComponent<Animation>(), Clip); }

void ScriptedPlacement::Start() {
    const Ref<ScreenRoot> root = ScreenRoot::Find();
    ThirdWidth = root->Width / 3;
    ThirdHeight = root->Height / 3;
    // Half a third from the centre is the border of the middle band: a height of 900 gives a third
    // of 300 and lines at 150 and -150.
    TopFullScreen = PlaceFor(Top, 0, ThirdHeight * 0.5f);
    BottomFullScreen = PlaceFor(Bottom, 0, ThirdHeight * -0.5f);
    // Zero marks the square places as not worked out yet; Update tests for it.
    TopSquare = BottomSquare = Vector3::Zero();
    // Starting at 1 puts the lines at the places of the current format, without a slide.
    Blend = 1;
}

void ScriptedPlacement::Update() {
    if (Left) Left->GetTransform().SetLocalPosition(PlaceFor(Left, ThirdWidth * -0.5f, 0));
    if (Right) Right->GetTransform().SetLocalPosition(PlaceFor(Right, ThirdWidth * 0.5f, 0));

    // The square is as high as the overlay is wide, which is not known until the first layout.
    if (TopSquare == Vector3::Zero()) {
        const float thirdOfSide = GetComponent<LayoutElement>()->Width / 3;
        // The width serves as the square's height: a width of 600 gives lines at 100 and -100.
        TopSquare = PlaceFor(Top, 0, thirdOfSide * 0.5f);
        BottomSquare = PlaceFor(Bottom, 0, thirdOfSide * -0.5f);
    }
    Slide(Top, TopFullScreen, TopSquare);
    Slide(Bottom, BottomFullScreen, BottomSquare);
}

void ScriptedPlacement::Slide(Ref<Component> line, Vector3 fullScreen, Vector3 square) const {
    if (!line) return;
    // The format is read on each call, so a change made while Blend is 1 moves the line in one
    // step. It slides only if Blend runs up from 0 again.
    const bool isSquare = FormatSource->get_Format() == PhotoFormat::Square;
    // The ends swap with the format, so that 1 means arrived in both cases. With places at 150 for
    // full screen and 100 for square, a Blend of 0.25 gives 137.5 on the way to square and 112.5
    // on the way back.
    line->GetTransform().SetLocalPosition(isSquare ? Vector3::Lerp(fullScreen, square, Blend)
                                                   : Vector3::Lerp(square, fullScreen, Blend));
}

}  // namespace game
