/*
 * Maps four characters and their strike skills to the classes that carry them out, so that the
 * factory can create them from the table.
 */
#include "battle/skills/strikes/StrikeSkillClasses.h"

#include "battle/skills/strikes/AssassinSlash.h"
#include "battle/skills/strikes/DuoPunch.h"
#include "battle/skills/strikes/HammerSlash.h"
#include "battle/skills/strikes/LightSpear.h"
#include "data/config/Define/Character.h"

namespace ramparion {

// StrikePrefabs::Register lists the same four skill ids for their effects, so a strike skill added
// here usually needs a builder there too.
void AddStrikeSkillClasses(SkillTable& table) {
    using CS = Define::CharacterSkill;
    using C = Define::Character;
    AddSkillClass(table, C::Ninjian, CS::Ninjian_AssassinSlash_91,
                  SkillFactory::Of<AssassinSlash>());
    AddSkillClass(table, C::Paladin, CS::Paladin_HammerSlash_105, SkillFactory::Of<HammerSlash>());
    AddSkillClass(table, C::Hazel, CS::Hazel_LightSpear_107, SkillFactory::Of<LightSpear>());
    AddSkillClass(table, C::Mekakame, CS::Mekakame_DuoPunch_109, SkillFactory::Of<DuoPunch>());
}

}  // namespace ramparion
