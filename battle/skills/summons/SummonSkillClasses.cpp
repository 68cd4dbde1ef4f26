/*
 * Fills the skill factory's table with the summon skills, each under its summoner's character id
 * and the id its own class carries.
 */
#include "battle/skills/summons/SummonSkillClasses.h"

#include <memory>

#include "battle/skills/summons/SummonSkills.h"
#include "data/config/Define/Character.h"

namespace ramparion {

namespace {

template <class Skill>
void Add(SkillTable& table, Define::Character summoner) {
    // The factory ignores the skill id it is handed, because Skill has its id and its unit fixed
    // at compile time.
    AddSkillClass(table, static_cast<int32_t>(summoner), Skill::Id,
                  [](BaseCharacterController& owner, Define::CharacterSkill) {
                      return std::make_shared<Skill>(&owner);
                  });
}

}  // namespace

void AddSummonSkillClasses(SkillTable& table) {
    using C = Define::Character;
    Add<HolyKnight>(table, C::Knight);
    Add<Spearnion>(table, C::Spearman);
    Add<Karakun>(table, C::Karatekan);
    Add<RockyGolem>(table, C::Fairy);
    Add<BigBoy>(table, C::LittleMan);
    Add<Militia>(table, C::Barrack);
}

}  // namespace ramparion
