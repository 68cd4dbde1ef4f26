/*
 * Moves the knife on both legs with one movement call: when the knife reaches the far z, Update
 * overwrites TargetPosition with startPosition and flips moveForward. That flag also goes to
 * StrikeOne, so what a contact does depends on the leg it happens on.
 */
#include "battle/skills/areas/BoomeknifeController.h"

#include "battle/monsters/MonsterController.h"
#include "battle/skills/areas/AreaContact.h"

namespace ramparion {

void BoomeknifeController::Init(BaseCharacterController* owner, engine::Vector3 start,
                                engine::Vector3 targetPosition,
                                std::shared_ptr<const StatsModule> attackerStats,
                                Define::Elemental attackerElemental, const SkillMetas& metas) {
    startPosition = start;
    BaseTargetSelectController::Init(owner, targetPosition, std::move(attackerStats),
                                     attackerElemental, metas);
}

void BoomeknifeController::Update() {
    if (!DMGDealer) return;
    const float z = transform().position().z;
    if (moveForward) {
        if (z >= TargetPosition.z) {
            moveForward = false;
            TargetPosition = startPosition;
            return;
        }
    } else if (z <= TargetPosition.z) {
        // Back at the start the knife holds still: thrown from z 34 towards 53, it turns at 53 and
        // stops at 34.
        return;
    }
    TurnAndMoveTowardsTarget(moveSpeed);
}

void BoomeknifeController::OnTriggerEnter(engine::Collider& other) {
    if (MonsterController* monster = AreaContact::LivingMonster(other))
        StrikeOne(*monster, moveForward);
}

}  // namespace ramparion
