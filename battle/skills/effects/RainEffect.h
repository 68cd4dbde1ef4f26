#pragma once
// On a particle effect whose particles rain down on the battlefield: each particle's first touch
// of the ground spawns the impact effects there and ends the particle. The effect's sound is muted
// once its particle system's duration is over.
#include <cstdint>
#include <memory>
#include <unordered_set>
#include <vector>

#include "engine/anim/IParticleTriggerHandler.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/assets/Prefab.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace ramparion {

class RainEffect : public engine::Component, public engine::IParticleTriggerHandler {
  public:
    static constexpr float kDefaultDestroyTimeDelay = 5;
    // The rain object outlives its last impact effects by this much.
    static constexpr float kMainEffectExtraDelay = 0.5f;

    std::vector<std::shared_ptr<const engine::Prefab>> EffectsOnCollision;
    float DestroyTimeDelay = kDefaultDestroyTimeDelay;
    engine::Vector3 Offset{};
    engine::Vector3 Direction{};
    // The impact effects look at the rain object instead of along Direction.
    bool UseFirePointRotation = false;
    // The whole rain ends after its first ground contact.
    bool DestoyMainEffect = false;

    void OnParticleTrigger() override;

    // Seeds of the particles whose ground contact was handled.
    const std::unordered_set<uint32_t>& HandledSeeds() const { return particle; }

  protected:
    void Start() override;

  private:
    engine::Routine WaitToMuteSfx();

    engine::Ref<engine::ParticleSystem> ps;
    std::vector<engine::Particle> inside;
    std::unordered_set<uint32_t> particle;
    bool isModifiedParticle = false;
    bool ending_ = false;
    engine::ParticleColliderData insideColliders_;
};

}  // namespace ramparion
