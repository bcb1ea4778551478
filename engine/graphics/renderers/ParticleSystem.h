#pragma once

#include "engine/graphics/assets/Geometry.h"
#include "engine/graphics/renderers/Renderer.h"
#include "engine/math/AnimationCurve.h"

namespace engine {

/// Where particles are born and which way they leave, in the object's space.
enum class EmitterShape {
    Cone,    ///< at the origin, within `Spread` of up
    Box,     ///< anywhere in `Extent`, within `Spread` of up
    Sphere,  ///< anywhere in the ball that fits `Extent`, outward
    Ring,    ///< on the level circle that fits `Extent`, outward
};

/// Emits, moves and draws small fading quads. It is its own renderer.
class ParticleSystem final : public Renderer {
public:
    struct Particle {
        Vector3 position;  ///< in the world with `WorldSpace`, else local
        Vector3 velocity;
        float size = 1;
        float lifetime = 1;
        engine::Color color = engine::Color::White();
        float age = 0;
    };

    static void Describe(TypeBuilder<ParticleSystem>& type);
    /// The frame's step for every active system.
    static void SimulateAll(float seconds);

    // These three also act on the systems below this one.
    /// Starts a run, unless one is emitting.
    void Play();
    /// Ends the emission; the particles live on.
    void Stop();
    void Clear();

    void Emit(int count);
    void Emit(const Particle& particle);
    /// From `Play` until `Stop`, or until a single run and its particles are over.
    bool IsPlaying() const { return playing_; }
    int ParticleCount() const { return static_cast<int>(particles_.size()); }
    const std::vector<Particle>& Particles() const { return particles_; }

    Bounds GetBounds() const override;
    const Geometry* PrepareGeometry(const Matrix4x4& worldToCamera, Matrix4x4& toWorld) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    bool PlayOnAwake = true;  ///< and each time that the object is activated again
    bool Looping = true;
    bool Prewarm = false;  ///< a looping system starts as if it had run for a lifetime
    float Duration = 1;    ///< seconds of one run
    float Rate = 10;       ///< particles a second
    int Burst = 0;         ///< particles at the start of each run
    int MaxParticles = 1000;

    EmitterShape Shape = EmitterShape::Cone;
    Vector3 Extent{1, 1, 1};
    float Spread = 25;  ///< degrees

    // Each particle draws these from x to y.
    Vector2 Lifetime{1, 1};
    Vector2 Speed{1, 1};
    Vector2 Size{0.2f, 0.2f};

    engine::Color Color = engine::Color::White();
    AnimationCurve SizeOverLife;   ///< a factor, from time 0 to 1; empty is constant
    AnimationCurve AlphaOverLife;  ///< empty fades in quickly and out slowly
    Vector3 Gravity;
    float Drag = 0;  ///< the share of its speed that a particle loses in a second
    bool WorldSpace = false;
    bool LieFlat = false;  ///< in the object's xz plane, instead of facing the camera

private:
    template <class Action>
    void ForHierarchy(Action action);
    void Begin();
    void Simulate(float seconds);
    void RunEmission(float seconds);
    Particle NewParticle() const;
    Vector3 WorldPosition(const Particle& particle) const;
    float SizeOf(const Particle& particle) const;

    std::vector<Particle> particles_;
    bool playing_ = false;
    bool emitting_ = false;
    bool burstDue_ = false;
    float runTime_ = 0;
    float owed_ = 0;  ///< the fraction of a particle that the rate has earned so far
    Geometry geometry_;
};

}  // namespace engine
