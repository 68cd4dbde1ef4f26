/*
 * Answers a unit's death in two steps: the base first stops listening to it, then a draw on
 * "Chance", cut to a whole number, may summon one replacement.
 */
#include "battle/skills/SkillHelper.h"
#include "battle/skills/summons/SummonSkills.h"

namespace ramparion {

void Karakun::Summonee_OnDied(engine::GameObject* goj) {
    BaseSummonSkill::Summonee_OnDied(goj);
    auto it = Metas.find("Chance");
    const auto chance =
        it == Metas.end() ? 0 : static_cast<int32_t>(SkillHelper::ToFloatWoCulture(it->second));
    if (SkillHelper::IsLucky(chance)) InstantiateSummonees(1);
}

}  // namespace ramparion
