/*
 * Keeps the particle system's trigger colliders matched to the monsters on the field and turns the
 * contacts it reports into strikes. OnEnable adds the living monsters and listens for new ones, a
 * death takes its monster out again, and OnDestroy drops the remaining handlers. Strikes wait for
 * the base class's Init, since OnParticleTrigger returns while there is no damage dealer.
 */
#include "battle/skills/areas/ArrowRainController.h"

#include <algorithm>

#include "battle/GameAccessVariable.h"
#include "battle/GameManager.h"
#include "battle/monsters/MonsterController.h"
#include "battle/skills/areas/AreaContact.h"
#include "battle/spawning/MonsterSpawner.h"
#include "engine/core/GameObject.h"
#include "engine/physics/CapsuleCollider.h"

namespace ramparion {

namespace {

MonsterSpawner* Spawner() {
    GameManager* gm = GameAccessVariable::Instance().GameManager.get();
    return gm ? gm->MonsterSpawner() : nullptr;
}

}  // namespace

void ArrowRainController::OnEnable() {
    monstersAddedToTriggerCollider.clear();
    // Has to be set before the loop below, because AddMonster does nothing without the particle
    // system.
    ps = GetComponent<engine::ParticleSystem>();
    MonsterSpawner* spawner = Spawner();
    if (!spawner) return;
    for (const engine::Ref<MonsterController>& monster : spawner->AliveMonsters())
        if (MonsterController* m = monster.get()) AddMonster(*m);
    // The callback holds a Ref and checks it at each call, so a spawn announced after this object
    // is gone does nothing.
    engine::Ref<ArrowRainController> self(this);
    monsterSpawned_ = spawner->OnMonsterSpawned.Subscribe([self](MonsterController* monster) {
        if (ArrowRainController* rain = self.get()) rain->OnMonsterSpawned(monster);
    });
}

void ArrowRainController::AddMonster(MonsterController& monster) {
    engine::ParticleSystem* system = ps.get();
    auto* capsule = monster.GetComponent<engine::CapsuleCollider>();
    // A monster without a capsule or stats is left out entirely: no death handler, no collider, no
    // entry in the list.
    if (!system || !capsule || !monster.StatsModule()) return;
    engine::Ref<ArrowRainController> self(this);
    monster.StatsModule()->OnDied.Add(
        [self](engine::GameObject* monsterGoj) {
            // The `this` passed after the callback is the key under which OnDied.Remove later
            // finds this handler.
            if (ArrowRainController* rain = self.get()) rain->OnMonsterDied(monsterGoj);
        },
        this);
    system->trigger().AddCollider(capsule);
    monstersAddedToTriggerCollider.emplace_back(&monster);
}

void ArrowRainController::OnMonsterSpawned(MonsterController* monster) {
    if (!monster) return;
    // A monster already in the list is skipped, as adding it again would register a second death
    // handler and its capsule twice.
    bool known =
        std::any_of(monstersAddedToTriggerCollider.begin(), monstersAddedToTriggerCollider.end(),
                    [&](const engine::Ref<MonsterController>& m) { return m == monster; });
    if (!known) AddMonster(*monster);
}

void ArrowRainController::OnMonsterDied(engine::GameObject* monsterGoj) {
    if (!monsterGoj) return;
    auto* monster = monsterGoj->GetComponent<MonsterController>();
    if (!monster) return;
    if (monster->StatsModule()) monster->StatsModule()->OnDied.Remove(this);
    if (engine::ParticleSystem* system = ps.get())
        if (auto* capsule = monster->GetComponent<engine::CapsuleCollider>())
            system->trigger().RemoveCollider(capsule);
    // Besides the dead monster, this clears out entries whose monster no longer exists.
    std::erase_if(monstersAddedToTriggerCollider,
                  [&](const engine::Ref<MonsterController>& m) { return !m || m == monster; });
}

void ArrowRainController::OnParticleTrigger() {
    engine::ParticleSystem* system = ps.get();
    if (!system || !DMGDealer) return;
    // Fills both buffers together: index i names the same arrow in particleInside and in
    // insideColliders_.
    size_t count = system->GetTriggerParticles(particleInside, &insideColliders_);
    for (size_t i = 0; i < count; ++i) {
        for (size_t j = 0; j < insideColliders_.GetColliderCount(i); ++j) {
            engine::Collider* collider = insideColliders_.GetCollider(i, j);
            // Life is tested again for each pair, so a monster that died to an earlier arrow in
            // this same pass is not struck again.
            MonsterController* monster = collider ? AreaContact::LivingMonster(*collider) : nullptr;
            if (!monster) continue;
            // An arrow with seed 812 touching a monster named "Orc" gives "812_Orc". An arrow that
            // stays inside reports the same pair again, finds this key and is skipped, while
            // another monster it touches still gets its own strike.
            std::string key =
                std::to_string(particleInside[i].randomSeed) + "_" + monster->gameObject()->name();
            if (arrowMonsterDMGs.contains(key)) continue;
            StrikeOne(*monster, true);
            arrowMonsterDMGs.emplace(std::move(key), true);
        }
    }
}

void ArrowRainController::OnDestroy() {
    BaseTargetSelectController::OnDestroy();
    monsterSpawned_.Reset();
    // Monsters can outlive the rain, so its handler is taken off each one still present.
    for (const engine::Ref<MonsterController>& monster : monstersAddedToTriggerCollider)
        if (MonsterController* m = monster.get(); m && m->StatsModule())
            m->StatsModule()->OnDied.Remove(this);
    monstersAddedToTriggerCollider.clear();
}

}  // namespace ramparion
