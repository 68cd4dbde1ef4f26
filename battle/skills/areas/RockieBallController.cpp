/*
 * Moves the ball until it stands exactly on TargetPosition and passes contacts with living
 * monsters to StrikeOne, with side effects always on.
 */
#include "battle/skills/areas/RockieBallController.h"

#include "battle/monsters/MonsterController.h"
#include "battle/skills/areas/AreaContact.h"

namespace ramparion {

void RockieBallController::Update() {
    if (!DMGDealer) return;
    if (transform().position() == TargetPosition) return;
    TurnAndMoveTowardsTarget(moveSpeed);
}

void RockieBallController::OnTriggerEnter(engine::Collider& other) {
    if (MonsterController* monster = AreaContact::LivingMonster(other)) StrikeOne(*monster, true);
}

}  // namespace ramparion
