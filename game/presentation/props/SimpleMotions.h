#pragma once

#include "engine/scene/Behaviour.h"

namespace game {

/// Moves its object to and fro along a line.
class Bobbing : public engine::Behaviour {
public:
    static void Describe(engine::TypeBuilder<Bobbing>& type);

    engine::Vector3 Offset;  ///< the whole travel, in local space
    float Period = 2;
    bool RandomPhase = false;
    float Phase = 0;       ///< in cycles
    bool Centred = false;  ///< the start position is the middle of the travel, and not one end
    float ElapsedTime = 0;
    engine::Vector3 StartPosition;

    void Start() override;
    void Update() override;
};

/// Spins its object about its own x axis.
class ConstantRotation : public engine::Behaviour {
public:
    static void Describe(engine::TypeBuilder<ConstantRotation>& type);

    float Speed = 5;  ///< degrees a second

    void Update() override;
};

/// Shifts its object across the view by another component's pair of numbers: the first along (1, 0, -1), the second up.
class PeriodicOffset : public engine::Behaviour {
public:
    static void Describe(engine::TypeBuilder<PeriodicOffset>& type);

    engine::Vector3 StartPosition;
    engine::Ref<engine::Component> OffsetSource;
    float Scale = 0;

    void Start() override;
    void Update() override;
};

enum class BillboardFaceMode {
    Upright = 0,  ///< turns only about its parent's up
    Exact = 1,
};

/// Turns its object's z axis toward the camera, and can rock it about the line of sight.
class RandomBillboard : public engine::Behaviour {
public:
    static void Describe(engine::TypeBuilder<RandomBillboard>& type);

    BillboardFaceMode FaceMode = BillboardFaceMode::Upright;
    bool Wobble = false;
    float Phase = 0;         ///< radians; starts at random, so that neighbours rock out of step
    float PhaseStep = 0.1f;  ///< each frame
    float WobbleAngle = 10;

    void Start() override;
    void Update() override;
};

}  // namespace game
