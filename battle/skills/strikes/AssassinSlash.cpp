/*
 * Strikes the whole field with one blow once its effect has loaded. Use parses the blow on first
 * need and hands a callback to the effect loader; the callback places the effect at a fixed spot
 * and hits the monsters. The blow is shared with that callback, so it stays valid even if the
 * skill object goes away while the effect loads.
 */
#include "battle/skills/strikes/AssassinSlash.h"

#include <vector>

#include "battle/BaseCharacterController.h"
#include "battle/GameAccessVariable.h"
#include "battle/GameManager.h"
#include "battle/monsters/MonsterController.h"
#include "battle/spawning/MonsterSpawner.h"
#include "engine/core/GameObject.h"

namespace ramparion {

bool AssassinSlash::CanCastNow() {
    return StrikeRules::BossOrEnoughEnemies([] { return StrikeRules::NumAliveMonsters(); });
}

void AssassinSlash::ParseSkillMetas() {
    // Parsing needs the owner; without one the blow stays as it was.
    if (BaseCharacterController* owner = Owner.get()) blow->Parse(FetchSkillMetas(), *owner);
}

void AssassinSlash::Use() {
    BaseCharacterController* owner = Owner.get();
    if (!owner) return;
    if (!blow->parsed()) ParseSkillMetas();
    // The alive list is taken when the effect shows: monsters spawned meanwhile are struck too.
    StrikeRules::LoadEffect(
        blow->prfAddress, *owner, false, kEffectSeconds,
        [blow = blow](engine::GameObject& effect, BaseCharacterController&) {
            effect.transform().SetPosition(kEffectPosition);
            effect.transform().SetRotation(engine::Quaternion::Euler(-90, 0, 0));
            AttackAll(*blow);
        });
}

void AssassinSlash::AttackAll(const StrikeBlow& blow) {
    if (!GameAccessVariable::HasInstance()) return;
    GameManager* gm = GameAccessVariable::Instance().GameManager.get();
    MonsterSpawner* spawner = gm ? gm->MonsterSpawner() : nullptr;
    if (!spawner) return;
    std::vector<engine::Ref<MonsterController>> monsters = spawner->AliveMonsters();
    // An earlier hit in this walk may have removed a monster, so each reference is resolved again
    // just before its blow.
    for (const engine::Ref<MonsterController>& monster : monsters)
        if (MonsterController* m = monster.get()) blow.Hit(*m);
}

}  // namespace ramparion
