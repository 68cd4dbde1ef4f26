/*
 * Turns a trigger contact into side effects: LivingMonster filters the collider, and a null result
 * is ignored.
 */
#include "battle/skills/areas/LavaCircleController.h"

#include "battle/monsters/MonsterController.h"
#include "battle/skills/areas/AreaContact.h"

namespace ramparion {

void LavaCircleController::OnTriggerEnter(engine::Collider& other) {
    if (MonsterController* monster = AreaContact::LivingMonster(other)) ApplySideEffects(monster);
}

}  // namespace ramparion
