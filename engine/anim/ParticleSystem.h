#pragma once
// A headless particle emitter: duration and looping, rate and burst emission from a circle, cone
// or sphere, gravity, local or world simulation, per-particle lifetime and 32-bit random seed, and
// a trigger module reporting each step which particles are inside which colliders. Particles the
// game writes back with a lifetime of 0 die at once. Drawing is a separate call for the renderer.
#include <cstdint>
#include <vector>

#include "engine/anim/WorldToScreen.h"
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/core/Ref.h"

namespace engine {

class Collider;
class ParticleSimulation;
class Renderer;

enum class ParticleSystemSimulationSpace { Local, World };
enum class ParticleSystemShapeType { Circle, Cone, Sphere };
enum class ParticleSystemStopBehavior { StopEmitting, StopEmittingAndClear };

struct Particle {
    Vector3 position{};  // in the system's simulation space
    Vector3 velocity{};
    float remainingLifetime = 0;
    float startLifetime = 0;
    float startSize = 1;
    Color startColor{};
    uint32_t randomSeed = 0;
};

struct ParticleBurst {
    float time = 0;  // seconds into each cycle of the duration
    int count = 1;
};

struct ParticleMainModule {
    float duration = 5.0f;
    bool loop = true;
    float startLifetime = 5.0f;
    float startSpeed = 5.0f;
    float startSize = 1.0f;
    Color startColor = Color::white();
    float gravityModifier = 0;  // times 9.81 down, in world space
    ParticleSystemSimulationSpace simulationSpace = ParticleSystemSimulationSpace::Local;
    int maxParticles = 1000;
    bool playOnAwake = true;
    bool useUnscaledTime = false;
    float simulationSpeed = 1.0f;
};

struct ParticleEmissionModule {
    bool enabled = true;
    float rateOverTime = 10.0f;  // particles per second
    std::vector<ParticleBurst> bursts;
};

// Circle and cone lie in the local x-y plane; a cone emits along local +z, opening by `angle`
// towards its rim, a circle outwards in its plane, a sphere outwards from its centre.
struct ParticleShapeModule {
    bool enabled = true;
    ParticleSystemShapeType shapeType = ParticleSystemShapeType::Cone;
    float radius = 1.0f;
    float angle = 25.0f;  // degrees, cone only
};

class ParticleTriggerModule {
  public:
    bool enabled = false;
    float radiusScale = 1.0f;  // of half the particle's size

    void AddCollider(Collider* c);
    void RemoveCollider(Collider* c);
    void SetCollider(size_t index, Collider* c);
    // Null when the collider at the index was destroyed.
    Collider* GetCollider(size_t index) const;
    size_t colliderCount() const { return colliders_.size(); }

  private:
    friend class ParticleSystem;
    std::vector<Ref<Collider>> colliders_;
};

// Which colliders each reported particle is inside, by its index in the reported list.
class ParticleColliderData {
  public:
    size_t GetColliderCount(size_t particleIndex) const;
    Collider* GetCollider(size_t particleIndex, size_t colliderIndex) const;

  private:
    friend class ParticleSystem;
    std::vector<uint32_t> start_;  // particle i's colliders are items_[start_[i] .. start_[i+1])
    std::vector<Collider*> items_;
};

class ParticleSystem : public Component {
  public:
    ParticleMainModule& main() { return main_; }
    ParticleEmissionModule& emission() { return emission_; }
    ParticleShapeModule& shape() { return shape_; }
    ParticleTriggerModule& trigger() { return trigger_; }
    const ParticleMainModule& main() const { return main_; }

    void Play();
    void Stop(ParticleSystemStopBehavior behavior = ParticleSystemStopBehavior::StopEmitting);
    void Clear();
    void Emit(int count);
    // Playing while emitting or while particles live.
    bool isPlaying() const { return playing_ && (emitting_ || !particles_.empty()); }
    bool isEmitting() const { return playing_ && emitting_; }
    // Seconds into the current cycle of the duration.
    float time() const { return static_cast<float>(time_); }
    size_t particleCount() const { return particles_.size(); }

    uint32_t randomSeed() const { return seed_; }
    // Fixes the seed (and restarts the sequence); otherwise each system draws its own.
    void SetRandomSeed(uint32_t seed);

    void GetParticles(std::vector<Particle>& out) const { out = particles_; }
    void SetParticles(const std::vector<Particle>& particles);
    // Valid inside OnParticleTrigger: the particles inside trigger colliders this step.
    size_t GetTriggerParticles(std::vector<Particle>& out, ParticleColliderData* data = nullptr);
    // Writes back the list from GetTriggerParticles; lifetimes of 0 kill those particles.
    void SetTriggerParticles(const std::vector<Particle>& particles);
    Vector3 WorldPosition(const Particle& p) const;

    // One simulation step; the particle phase calls it, tools may too.
    void Simulate(float dt);
    void Draw(Renderer& renderer, const WorldToScreen& project) const;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    friend class ParticleSimulation;
    void EmitOne();
    void Age(float dt);
    void RunEmission(float dt);
    void RunTrigger();
    void RemoveDead();

    ParticleMainModule main_;
    ParticleEmissionModule emission_;
    ParticleShapeModule shape_;
    ParticleTriggerModule trigger_;
    std::vector<Particle> particles_;
    Random rng_;
    uint32_t seed_ = 0;
    bool seedFixed_ = false;
    bool playing_ = false;
    bool emitting_ = false;
    bool cycleStart_ = true;  // bursts at time 0 still due
    double time_ = 0;
    double emitCredit_ = 0;
    // Trigger report of the current step.
    bool reporting_ = false;
    std::vector<uint32_t> inside_;
    ParticleColliderData insideColliders_;
    ParticleSimulation* simulation_ = nullptr;
};

}  // namespace engine
