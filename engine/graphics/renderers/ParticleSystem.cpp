/*
 * Emits particles, moves them and draws each as one quad. `SimulateAll` steps all systems in the
 * roster; `Simulate` moves and removes the living particles, then lets `RunEmission` add new ones.
 * `Play`, `Stop` and `Clear` act on the system and those below it, while enabling or disabling
 * concerns one system alone. `emitting_` tells whether new particles come, and `playing_` outlasts
 * it until the last one has gone, unless the system is stopped or disabled.
 */
#include "engine/graphics/renderers/ParticleSystem.h"

#include "engine/Scripting.h"
#include "engine/scene/Roster.h"

namespace engine {
namespace {

constexpr int kMostParticles = 20'000;

float Between(Vector2 range) { return Random::Range(range.x, range.y); }

Vector3 LevelDirection() {
    const float angle = Random::Range(0.0f, 2 * Mathf::kPi);
    return {Mathf::Cos(angle), 0, Mathf::Sin(angle)};
}

Vector3 DirectionNearUp(float spreadDegrees) {
    // `rise` is the upward part of a unit vector, from the cosine of the spread up to 1: a spread
    // of 0 goes straight up, 90 covers the upper half sphere. With a rise of 0.6 the level part is
    // 0.8. `Max` guards the root against rounding below 0.
    const float rise = Random::Range(Mathf::Cos(spreadDegrees * Mathf::kDeg2Rad), 1.0f);
    return Vector3::Up() * rise + LevelDirection() * Mathf::Sqrt(Mathf::Max(0.0f, 1 - rise * rise));
}

float StandardFade(float life) {
    constexpr float kFadeIn = 0.1f;
    // Rises evenly over the first tenth of the life, then falls smoothly: 0.05 gives 0.5, and so
    // does 0.55.
    return life < kFadeIn ? life / kFadeIn : Mathf::SmoothStep(1, 0, (life - kFadeIn) / (1 - kFadeIn));
}

}  // namespace

void ParticleSystem::Describe(TypeBuilder<ParticleSystem>& type) {
    type.Base<Renderer>();
    type.Field("PlayOnAwake", &ParticleSystem::PlayOnAwake);
    type.Field("Looping", &ParticleSystem::Looping);
    type.Field("Prewarm", &ParticleSystem::Prewarm);
    type.Field("Duration", &ParticleSystem::Duration);
    type.Field("Rate", &ParticleSystem::Rate);
    type.Field("Burst", &ParticleSystem::Burst);
    type.Field("MaxParticles", &ParticleSystem::MaxParticles);
    type.Field("Shape", &ParticleSystem::Shape);
    type.Field("Extent", &ParticleSystem::Extent);
    type.Field("Spread", &ParticleSystem::Spread);
    type.Field("Lifetime", &ParticleSystem::Lifetime);
    type.Field("Speed", &ParticleSystem::Speed);
    type.Field("Size", &ParticleSystem::Size);
    type.Field("Color", &ParticleSystem::Color);
    type.Field("SizeOverLife", &ParticleSystem::SizeOverLife);
    type.Field("AlphaOverLife", &ParticleSystem::AlphaOverLife);
    type.Field("Gravity", &ParticleSystem::Gravity);
    type.Field("Drag", &ParticleSystem::Drag);
    type.Field("WorldSpace", &ParticleSystem::WorldSpace);
    type.Field("LieFlat", &ParticleSystem::LieFlat);
    type.Property("isPlaying", &ParticleSystem::IsPlaying);
    type.Property("particleCount", &ParticleSystem::ParticleCount);
    type.Method("Play", &ParticleSystem::Play);
    type.Method("Stop", &ParticleSystem::Stop);
    type.Method("Clear", &ParticleSystem::Clear);
}

void ParticleSystem::Awake() {
    Renderer::Awake();
    // `SimulateAll` reaches only systems in this roster.
    Slot<Roster<ParticleSystem>>().Add(*this);
}

void ParticleSystem::OnEnable() {
    if (PlayOnAwake) Begin();
}

void ParticleSystem::OnDisable() {
    // With `emitting_` false, `Begin` starts afresh when the system is enabled again.
    playing_ = emitting_ = false;
    particles_.clear();
}

template <class Action>
void ParticleSystem::ForHierarchy(Action action) {
    action(*this);
    for (const Ref<ParticleSystem>& system : GetComponentsInChildren<ParticleSystem>()) {
        // Keeps the action from running twice on this system if the search also returns it.
        if (system != this) action(*system);
    }
}

void ParticleSystem::Play() {
    ForHierarchy([](ParticleSystem& system) { system.Begin(); });
}

void ParticleSystem::Stop() {
    // Living particles stay and age to their end, since `Simulate` does not ask for `playing_`.
    ForHierarchy([](ParticleSystem& system) { system.playing_ = system.emitting_ = false; });
}

void ParticleSystem::Clear() {
    ForHierarchy([](ParticleSystem& system) { system.particles_.clear(); });
}

void ParticleSystem::Begin() {
    // Playing a system that still emits changes nothing. One that has finished emitting can start
    // again while its old particles live on.
    if (emitting_) return;
    playing_ = emitting_ = burstDue_ = true;
    runTime_ = owed_ = 0;
    constexpr int kPrewarmSteps = 60;
    // The steps add up to the longest lifetime, so a looping system starts as if it had long been
    // running. With a longest lifetime of 3, each step is 0.05.
    for (int i = 0; Prewarm && Looping && i < kPrewarmSteps; ++i) Simulate(Lifetime.y / kPrewarmSteps);
}

void ParticleSystem::Emit(int count) {
    // The count is bounded up front, so the loop ends even if every new particle is refused for
    // its lifetime. A negative count emits nothing.
    for (int i = Mathf::Min(count, kMostParticles); i > 0 && ParticleCount() < MaxParticles; --i) Emit(NewParticle());
}

void ParticleSystem::Emit(const Particle& particle) {
    // A lifetime above 0 is needed because the age is divided by it later.
    if (ParticleCount() < Mathf::Min(MaxParticles, kMostParticles) && particle.lifetime > 0) {
        particles_.push_back(particle);
    }
}

ParticleSystem::Particle ParticleSystem::NewParticle() const {
    Vector3 place;  // within the box from -1 to 1
    Vector3 direction;
    switch (Shape) {
        case EmitterShape::Box:
            place = {Random::Range(-1.0f, 1.0f), Random::Range(-1.0f, 1.0f), Random::Range(-1.0f, 1.0f)};
            // A box differs from a cone only in where particles start; the direction is chosen the
            // same way.
            [[fallthrough]];
        case EmitterShape::Cone: direction = DirectionNearUp(Spread); break;
        case EmitterShape::Sphere:
            place = Random::InsideUnitSphere();
            direction = place.Normalized();
            break;
        case EmitterShape::Ring: place = direction = LevelDirection(); break;
    }
    // `Extent` is the full size, so half of it scales a place between -1 and 1.
    Particle particle{Vector3::Scale(place, Extent / 2), direction * Between(Speed), Between(Size), Between(Lifetime)};
    // Converted once at birth, so particles in world space stay behind when the object moves. The
    // others stay in its space and follow it.
    if (WorldSpace) {
        particle.position = GetTransform().TransformPoint(particle.position);
        particle.velocity = GetTransform().TransformDirection(particle.velocity);
    }
    return particle;
}

void ParticleSystem::SimulateAll(float seconds) {
    if (seconds > 0) Slot<Roster<ParticleSystem>>().ForEach([=](ParticleSystem& system) { system.Simulate(seconds); });
}

void ParticleSystem::Simulate(float seconds) {
    if (!particles_.empty()) {
        // `Gravity` is a world direction and has to be turned into the object's space for
        // particles that live there.
        const Vector3 pull = (WorldSpace ? Gravity : GetTransform().InverseTransformDirection(Gravity)) * seconds;
        // With a drag of 2 and a step of 0.1, 0.8 of the velocity is kept. Without the clamp a
        // long step would turn the motion round.
        const float kept = Mathf::Clamp01(1 - Drag * seconds);
        for (Particle& particle : particles_) {
            particle.velocity = (particle.velocity + pull) * kept;
            particle.position += particle.velocity * seconds;
            particle.age += seconds;
        }
        std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.lifetime; });
    }
    // Comes after the movement, so new particles are not aged by the step in which they appear.
    if (emitting_) RunEmission(seconds);
    if (!emitting_ && particles_.empty()) playing_ = false;
}

void ParticleSystem::RunEmission(float seconds) {
    if (std::exchange(burstDue_, false)) Emit(Burst);
    // Fractions carry over: a rate of 10 and a step of 0.125 owe 1.25, so one is emitted and 0.25
    // is kept. Without looping, only the time left until `Duration` counts.
    owed_ += Rate * (Looping ? seconds : Mathf::Min(seconds, Duration - runTime_));
    Emit(Mathf::FloorToInt(owed_));
    // Particles refused because the system is full are not made up for later.
    owed_ -= Mathf::Floor(owed_);

    runTime_ += seconds;
    if (runTime_ < Duration) return;
    // The overshoot is kept, so 2.1 of a duration of 2 goes on at 0.1. A duration of 0 would make
    // `Repeat` divide by zero.
    runTime_ = Duration > 0 ? Mathf::Repeat(runTime_, Duration) : 0;
    // A looping system gets its burst again on the next step; any other stops emitting here.
    emitting_ = burstDue_ = Looping;
}

Vector3 ParticleSystem::WorldPosition(const Particle& particle) const {
    return WorldSpace ? particle.position : GetTransform().TransformPoint(particle.position);
}

float ParticleSystem::SizeOf(const Particle& particle) const {
    return particle.size * (SizeOverLife.keys.empty() ? 1 : SizeOverLife.Evaluate(particle.age / particle.lifetime));
}

Bounds ParticleSystem::GetBounds() const {
    if (particles_.empty()) return {GetTransform().Position(), {}};
    Bounds bounds{WorldPosition(particles_.front()), {}};
    for (const Particle& particle : particles_) {
        bounds.Encapsulate(Bounds{WorldPosition(particle), Vector3::One() * SizeOf(particle)});
    }
    return bounds;
}

const Geometry* ParticleSystem::PrepareGeometry(const Matrix4x4& worldToCamera, Matrix4x4& toWorld) {
    if (particles_.empty()) return nullptr;
    // The first two rows of the matrix are the camera's right and up directions, which turn the
    // quads to face it. Flat ones lie in the plane of the object's right and forward directions
    // instead.
    const Vector3 right = LieFlat ? GetTransform().Right() : worldToCamera.GetRow(0).XYZ();
    const Vector3 up = LieFlat ? GetTransform().Forward() : worldToCamera.GetRow(1).XYZ();
    toWorld = Matrix4x4::Identity();
    geometry_.Clear();
    for (const Particle& particle : particles_) {
        const float life = particle.age / particle.lifetime;
        // The system's colour is applied when drawing, so changing it also affects particles
        // already in flight.
        engine::Color color = particle.color * Color;
        color.a *= AlphaOverLife.keys.empty() ? StandardFade(life) : AlphaOverLife.Evaluate(life);
        const Vector3 middle = WorldPosition(particle);
        const Vector3 x = right * (SizeOf(particle) / 2);
        const Vector3 y = up * (SizeOf(particle) / 2);
        geometry_.AddQuad({middle - x - y, middle - x + y, middle + x + y, middle + x - y}, kWholeTexture, color);
    }
    return &geometry_;
}

}  // namespace engine
