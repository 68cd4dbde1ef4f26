/*
 * Turns the "Gold" and "EXP" metas into bonus entries when the skill is built. A resource missing
 * from the metas adds no entry, so the list may be empty.
 */
#include "battle/skills/recovery/ResourceBonusSkill.h"

#include <stdexcept>
#include <string>

#include "battle/skills/SkillHelper.h"
#include "data/config/EnumNames.h"

namespace ramparion {

ResourceBonusSkill::ResourceBonusSkill(BaseCharacterController* owner,
                                       Define::CharacterSkill skillId)
    : BaseSkillController(owner, skillId) {
    const SkillMetas metas = FetchSkillMetas();
    for (const char* resource : {kGold, kEXP}) {
        auto it = metas.find(resource);
        if (it == metas.end()) continue;
        // The first argument joins skill and resource, which keeps two bonuses of one skill apart.
        bonuses_.emplace_back(ToString(SkillId) + ":" + resource, resource,
                              SkillHelper::ToFloatWoCulture(it->second));
    }
}

void ResourceBonusSkill::Use() {
    throw std::logic_error("The method or operation is not implemented.");
}

}  // namespace ramparion
