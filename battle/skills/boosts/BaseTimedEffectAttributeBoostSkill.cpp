/*
 * Supplies the effects for the base class's cast by building them from freshly fetched values.
 */
#include "battle/skills/boosts/BaseTimedEffectAttributeBoostSkill.h"

#include "battle/skills/SkillHelper.h"

namespace ramparion {

std::vector<BaseSkillEffectPtr>
BaseTimedEffectAttributeBoostSkill::GenerateEffectAttributeBoosts() {
    std::vector<BaseSkillEffectPtr> effects;
    // The pointers are moved out of the returned temporary, which lives until the loop ends.
    for (TimedEffectAttributeBoostPtr& boost :
         SkillHelper::GenerateTimedEffectAttributeBoosts(FetchSkillMetas()))
        effects.push_back(std::move(boost));
    return effects;
}

}  // namespace ramparion
