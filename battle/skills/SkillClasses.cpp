/*
 * Turns a character id, skill id and builder into a table entry, and runs the families' own add
 * functions one after another on the same table.
 */
#include "battle/skills/SkillClasses.h"

#include <utility>

#include "battle/skills/areas/AreaSkillClasses.h"
#include "battle/skills/boosts/AttributeBoostSkillClasses.h"
#include "battle/skills/recovery/RecoverySkillClasses.h"
#include "battle/skills/strikes/StrikeSkillClasses.h"
#include "battle/skills/summons/SummonSkillClasses.h"
#include "battle/skills/weapons/WeaponUpgradeSkillClasses.h"

namespace ramparion {

void AddSkillClass(SkillTable& table, int32_t characterId, Define::CharacterSkill skillId,
                   SkillFactory::Builder build) {
    // addonOf stays at its default None, so the new entry counts as a class even when it
    // overwrites an add-on row of the same id.
    SkillFactory::Entry e;
    e.characterId = characterId;
    e.build = std::move(build);
    table[static_cast<int32_t>(skillId)] = std::move(e);
}

void AddSkillClasses(SkillTable& table) {
    // One line per family, each family's function beside its classes.
    AddAreaSkillClasses(table);
    AddWeaponUpgradeSkillClasses(table);
    AddStrikeSkillClasses(table);
    AddAttributeBoostSkillClasses(table);
    AddRecoverySkillClasses(table);
    AddSummonSkillClasses(table);
}

}  // namespace ramparion
