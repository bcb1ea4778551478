#pragma once

#include "engine/scene/Behaviour.h"

namespace engine {
class ParticleSystem;
}  // namespace engine

namespace game {

class PoweredLoopSound;

/// Holds the particles for the two ends of a move.
class ParticleTrigger : public engine::Behaviour {
public:
    static void Describe(engine::TypeBuilder<ParticleTrigger>& type);

    engine::Ref<engine::ParticleSystem> First;  ///< both are optional
    engine::Ref<engine::ParticleSystem> Second;

    void PlayFirst();
    void PlaySecond();
};

/// Plays particles whenever its object crosses a height, in either direction.
class HeightParticleTrigger : public engine::Behaviour {
public:
    static void Describe(engine::TypeBuilder<HeightParticleTrigger>& type);

    float Threshold = 0;
    bool Above = false;
    bool WasAbove = false;
    engine::Ref<engine::ParticleSystem> System;

    void Start() override;
    void Update() override;
};

/// Lets scripted steps play and stop particles.
class ParticleToggle : public engine::Behaviour {
public:
    static void Describe(engine::TypeBuilder<ParticleToggle>& type);

    engine::Ref<engine::ParticleSystem> System;

    void Play();
    void Stop();
};

/// Lets scripted steps play the particles on its own object.
class ParticlePlayer : public engine::Behaviour {
public:
    static void Describe(engine::TypeBuilder<ParticlePlayer>& type);

    void Play();
};

/// Plays particles while a chain is powered.
class PoweredParticles : public engine::Behaviour {
public:
    static void Describe(engine::TypeBuilder<PoweredParticles>& type);

    engine::Ref<engine::ParticleSystem> System;
    engine::Ref<PoweredLoopSound> Source;

    void Update() override;
};

/// Plays particles while a chain is powered and a wheel's roll lies in a window, like a bucket that tips.
class OrientationParticles : public engine::Behaviour {
public:
    static void Describe(engine::TypeBuilder<OrientationParticles>& type);

    engine::Ref<engine::ParticleSystem> System;
    engine::Ref<PoweredLoopSound> Source;
    float StartAngle = 0;  ///< degrees about the world's z axis
    int Step = 0;          ///< sixteenths of a turn by which the window comes earlier
    float Window = 0;      ///< degrees
    engine::Ref<engine::Transform> Reference;
    bool Active = false;

    void Play();
    void Stop();

    void Update() override;
};

}  // namespace game
