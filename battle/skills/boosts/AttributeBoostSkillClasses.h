#pragma once
// The attribute-boost family's entries of the skill factory: the timed boosts, the castle-HP
// skills and the passive boosts.
#include "battle/skills/SkillClasses.h"

namespace ramparion {

void AddAttributeBoostSkillClasses(SkillTable& table);

}  // namespace ramparion
