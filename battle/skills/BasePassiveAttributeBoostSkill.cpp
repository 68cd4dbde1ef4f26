/*
 * Builds the skill's passive boosts by passing its merged metas and the common attribute list to
 * SkillHelper.
 */
#include "battle/skills/BasePassiveAttributeBoostSkill.h"

#include "battle/skills/SkillHelper.h"

namespace ramparion {

std::vector<PassiveAttributeBoostPtr>
BasePassiveAttributeBoostSkill::GeneratePassiveAttributeBoosts() const {
    return SkillHelper::GeneratePassiveAttributeBoosts(SkillId, FetchSkillMetas(),
                                                       SkillHelper::CommonBoostAttributes());
}

}  // namespace ramparion
