#pragma once
// Attack module of units that serve several targets per attack, picked among the enemies in
// range: heroes, towers and castle archers.
#include <cstdint>
#include <vector>

#include "battle/attack/BaseAttackModule.h"

namespace ramparion {

class MultiEnemiesAttackModule : public BaseAttackModule {
  public:
    using EnemyList = std::vector<engine::Ref<BaseCharacterController>>;

    MultiEnemiesAttackModule(engine::GameObject* selfGoj, int32_t maxEnemies)
        : BaseAttackModule(selfGoj), MaxEnemies(maxEnemies) {}

    // True when `enemy` is listed in Enemies and still exists.
    virtual bool EnemyBeingAttacked(const BaseCharacterController* enemy) const = 0;
    virtual bool CanAttackMoreEnemies() const = 0;
    // Fills the free slots at random from the enemies in range.
    virtual void PickMoreEnemies(const EnemyList& enemiesInAttackRange) = 0;
    // Takes dangerous enemies first, those of them that are in range.
    virtual void PickDangerousEnemies(const EnemyList& dangerousEnemies,
                                      const EnemyList& enemiesInAttackRange) = 0;

    // Targets already listed stay.
    void ChangeMaxEnemies(int32_t n) { MaxEnemies = n; }

    // Up to `count` distinct candidates not in `excludes`, drawn at random; one draw per pick.
    static EnemyList PickRandomEnemies(const EnemyList& candidates, int32_t count,
                                       const EnemyList& excludes);

    // Written by the controller, which removes targets that die or leave.
    EnemyList Enemies;
    int32_t MaxEnemies = 1;
};

}  // namespace ramparion
