#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Behaviour.h"

namespace game {

// These show level authors where things are, in debug runs. They have no effect on the game.

/// A badge named after another object.
class IconMarker : public engine::Behaviour {
public:
    static void Describe(engine::TypeBuilder<IconMarker>& type);

    engine::Ref<engine::Object> IconSource;

    void OnDrawGizmos() override;
};

/// A unit cube.
class BoxGizmo : public engine::Behaviour {
public:
    static void Describe(engine::TypeBuilder<BoxGizmo>& type);

    engine::Color Outline = engine::Color::Green();
    engine::Color Fill{0, 1, 0, 0.3f};

    void OnDrawGizmos() override;
};

/// A red ball, one unit across.
class SphereGizmo : public engine::Behaviour {
public:
    static void Describe(engine::TypeBuilder<SphereGizmo>& type);

    void OnDrawGizmos() override;
};

/// A cube of three units.
class LargeBoxGizmo : public engine::Behaviour {
public:
    static void Describe(engine::TypeBuilder<LargeBoxGizmo>& type);

    bool Visible = false;
    engine::Color Outline = engine::Color::Magenta();
    engine::Color Fill{1, 0, 1, 0.3f};

    void OnDrawGizmos() override;
};

/// The size of its collider, and a line to the brush of its pressure switch.
class SwitchBoundsGizmo : public engine::Behaviour {
public:
    static void Describe(engine::TypeBuilder<SwitchBoundsGizmo>& type);

    engine::Color Outline = engine::Color::Yellow();
    engine::Color Fill{1, 1, 0, 0.3f};
    engine::Vector3 Size{1, 1, 1};

    void OnDrawGizmos() override;
};

/// Which way is up.
class UpRayGizmo : public engine::Behaviour {
public:
    static void Describe(engine::TypeBuilder<UpRayGizmo>& type);

    void OnDrawGizmos() override;
};

}  // namespace game
