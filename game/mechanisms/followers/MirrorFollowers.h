#pragma once

#include "engine/scene/Behaviour.h"

namespace game {

/// A mirror in its own plane z = 0: keeps an image at the reflection of a source, inside the frame and behind the
/// glass.
class MirrorImageFollower : public engine::Behaviour {
public:
    static void Describe(engine::TypeBuilder<MirrorImageFollower>& type);

    engine::Ref<engine::Transform> Source;
    engine::Ref<engine::Transform> Image;
    engine::Ref<engine::Transform> CornerA;
    engine::Ref<engine::Transform> CornerB;

    // Where the image may be, in the mirror's space.
    engine::Vector3 Min;
    engine::Vector3 Max;

    void Start() override;
    void Update() override;
};

/// Turns like the reflection of a source in an upright mirror that squarely faces the viewer.
class MirroredYawFollower : public engine::Behaviour {
public:
    static void Describe(engine::TypeBuilder<MirroredYawFollower>& type);

    engine::Ref<engine::Transform> Source;

    void Update() override;
};

}  // namespace game
