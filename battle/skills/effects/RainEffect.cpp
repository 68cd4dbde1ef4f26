/*
 * Spawns impact effects where falling particles meet the ground. Start adds the ground's box to
 * the particle system's trigger, and OnParticleTrigger then works on the particles reported inside
 * it. The seeds kept in `particle` carry over between callbacks, so a particle counts once in the
 * effect's life. Changes are made on the `inside` copy and reach the system only when written back
 * at the end.
 */
#include "battle/skills/effects/RainEffect.h"

#include "battle/GameAccessVariable.h"
#include "battle/GameManager.h"
#include "data/config/Define/GameLayer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"

namespace ramparion {

void RainEffect::Start() {
    particle.clear();
    ps = GetComponent<engine::ParticleSystem>();
    GameManager* gm = GameAccessVariable::Instance().GameManager.get();
    engine::GameObject* ground = gm ? gm->Ground() : nullptr;
    if (engine::ParticleSystem* system = ps.get()) {
        if (auto* box = ground ? ground->GetComponent<engine::BoxCollider>() : nullptr)
            system->trigger().AddCollider(box);
        StartRoutine(WaitToMuteSfx());
    }
}

engine::Routine RainEffect::WaitToMuteSfx() {
    co_await engine::WaitForSeconds(ps ? ps->main().duration : 0);
    if (auto* audio = GetComponent<engine::AudioSource>()) audio->SetMute(true);
}

void RainEffect::OnParticleTrigger() {
    engine::ParticleSystem* system = ps.get();
    if (!system) return;
    size_t count = system->GetTriggerParticles(inside, &insideColliders_);
    if (count == 0) return;
    isModifiedParticle = false;
    for (size_t i = 0; i < count; ++i) {
        for (size_t j = 0; j < insideColliders_.GetColliderCount(i); ++j) {
            engine::Collider* collider = insideColliders_.GetCollider(i, j);
            if (!collider || collider->layer() != static_cast<int>(Define::GameLayer::Ground))
                continue;
            engine::Particle& p = inside[i];
            // A seed already in the set means this particle was handled, in an earlier callback or
            // through another ground collider; without the check it would spawn its effects again.
            if (!particle.insert(p.randomSeed).second) continue;
            const engine::Vector3 impact = system->WorldPosition(p);
            for (const auto& effect : EffectsOnCollision) {
                if (!effect) continue;
                engine::GameObject* go =
                    effect->Instantiate(impact + Offset, engine::Quaternion::identity());
                // The effect stands at impact + Offset, so without the fire point its facing is
                // Direction - Offset.
                go->transform().LookAt(UseFirePointRotation ? transform().position()
                                                            : impact + Direction);
                engine::Destroy(go, DestroyTimeDelay);
            }
            p.remainingLifetime = 0;
            isModifiedParticle = true;
            // `ending_` keeps later impacts from scheduling the destruction again; with the
            // default delay it comes 5 + 0.5 = 5.5 seconds after the first impact.
            if (DestoyMainEffect && !ending_) {
                ending_ = true;
                engine::Destroy(gameObject(), DestroyTimeDelay + kMainEffectExtraDelay);
            }
        }
    }
    if (isModifiedParticle) system->SetTriggerParticles(inside);
}

}  // namespace ramparion
