#pragma once

#include "engine/scene/Behaviour.h"

namespace game {

class DragHandle;
class TrackHandle;

/// Lets a handle's mechanism be used only while two tracks rest at their minimum.
class MechanismInterlock : public engine::Behaviour {
public:
    static void Describe(engine::TypeBuilder<MechanismInterlock>& type);

    engine::Ref<TrackHandle> TrackA;
    engine::Ref<TrackHandle> TrackB;
    engine::Ref<DragHandle> Handle;

    void Update() override;
};

}  // namespace game
