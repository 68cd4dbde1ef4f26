#pragma once
// The arrow rain: its particles are the arrows, and the capsules of the living monsters (those on
// the field when it starts and those spawned while it lasts) are its trigger colliders. Each arrow
// strikes each monster it touches once, however long it stays inside.
#include <string>
#include <unordered_map>
#include <vector>

#include "battle/skills/areas/BaseTargetSelectController.h"
#include "engine/anim/IParticleTriggerHandler.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/core/Subscription.h"

namespace ramparion {

class MonsterController;

class ArrowRainController : public BaseTargetSelectController,
                            public engine::IParticleTriggerHandler {
  public:
    void OnMonsterSpawned(MonsterController* monster);
    void OnMonsterDied(engine::GameObject* monsterGoj);
    void OnParticleTrigger() override;

    engine::Ref<engine::ParticleSystem> ps;
    std::vector<engine::Particle> particleInside;
    // "<arrow seed>_<monster name>" of every arrow-and-monster pair already struck.
    std::unordered_map<std::string, bool> arrowMonsterDMGs;
    std::vector<engine::Ref<MonsterController>> monstersAddedToTriggerCollider;

  protected:
    void OnEnable() override;
    void OnDestroy() override;

  private:
    void AddMonster(MonsterController& monster);

    engine::Subscription monsterSpawned_;
    engine::ParticleColliderData insideColliders_;
};

}  // namespace ramparion
