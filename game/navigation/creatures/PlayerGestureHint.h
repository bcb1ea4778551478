#pragma once

#include <string>

#include "engine/scene/Behaviour.h"

namespace game {

class Walker;

/// Has the player face its object and play a clip.
class PlayerGestureHint : public engine::Behaviour {
public:
    static void Describe(engine::TypeBuilder<PlayerGestureHint>& type);

    std::string Clip;
    bool FreePlacement = false;
    bool CrossFade = false;
    engine::Ref<game::Walker> Walker;  ///< the player, unless set
    bool FaceTarget = true;
    bool NoHeadLook = true;
    engine::Ref<engine::Transform> Anchor;

    void FaceHere();
    void RequestGesture();
    /// Both end with the gesture.
    engine::Routine PlayGesture();
    /// Lets a looping clip finish its round first.
    engine::Routine PlayGestureAfterLoop();

    void Start() override { FindWalker(); }

private:
    void FindWalker();
    void FaceFrom(engine::Vector3 position);
};

}  // namespace game
