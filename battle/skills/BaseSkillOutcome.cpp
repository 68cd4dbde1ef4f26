/*
 * Stores the unit that an outcome's Apply and Remove act on.
 */
#include "battle/skills/BaseSkillOutcome.h"

#include "battle/BaseCharacterController.h"

namespace ramparion {

void BaseSkillOutcome::SetTarget(BaseCharacterController* target) {
    Target = target;
}

}  // namespace ramparion
