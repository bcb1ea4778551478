#pragma once

#include "engine/scene/Behaviour.h"

namespace game {

/// Sizes its camera at the start, so that a level is as wide on any screen as the UI's reference resolution is.
class OrthoSizeFitter : public engine::Behaviour {
public:
    static void Describe(engine::TypeBuilder<OrthoSizeFitter>& type);

    static float ReferenceOrthoSize();

    void Start() override;
};

}  // namespace game
