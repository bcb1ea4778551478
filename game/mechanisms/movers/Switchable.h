#pragma once

#include "engine/scene/Behaviour.h"

namespace game {

/// An on-off value for others to read.
class Switchable : public engine::Behaviour {
public:
    static void Describe(engine::TypeBuilder<Switchable>& type);

    float Weight = 0;  ///< 0 off, 1 on

    void TurnOn() { Weight = 1; }
    void TurnOff() { Weight = 0; }
};

/// A switch whose weight can also fade, evenly and always over the whole range.
class FadingSwitch : public Switchable {
public:
    static void Describe(engine::TypeBuilder<FadingSwitch>& type);

    float Duration = 2;  ///< seconds

    float StartTime = 0;
    bool FadingIn = false;
    bool FadingOut = false;

    void FadeIn();
    void FadeOut();

    void Update() override;

private:
    engine::Routine Fade(bool in);
};

}  // namespace game
