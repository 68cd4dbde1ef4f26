/*
 * Finds the tower's head once at construction and from then on turns that head, not the whole
 * tower, toward the first target.
 */
#include "battle/attack/MultiEnemiesAimedBulletAttackModuleForTower.h"

#include <stdexcept>

#include "battle/BaseCharacterController.h"
#include "battle/TowerRangedAttackData.h"

namespace ramparion {

MultiEnemiesAimedBulletAttackModuleForTower::MultiEnemiesAimedBulletAttackModuleForTower(
    engine::GameObject* selfGoj, int32_t maxTargets)
    : MultiEnemiesAimedBulletAttackModule(selfGoj, maxTargets) {
    auto* data = selfGoj->GetComponent<TowerRangedAttackData>();
    if (!data || !data->TowerHead) throw std::runtime_error(selfGoj->name() + " has no tower head");
    towerHead = data->TowerHead;
}

void MultiEnemiesAimedBulletAttackModuleForTower::FaceTarget() {
    // The head can be destroyed before the tower; FaceFirstTarget then gets null and does nothing.
    engine::GameObject* head = towerHead.get();
    FaceFirstTarget(head ? &head->transform() : nullptr);
}

}  // namespace ramparion
