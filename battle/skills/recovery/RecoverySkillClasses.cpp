/*
 * Binds characters and their skill ids to builders that create the skill objects. Skills with a
 * class of their own go through Fixed, while the resource bonuses share one class under several
 * ids.
 */
#include "battle/skills/recovery/RecoverySkillClasses.h"

#include <memory>

#include "battle/skills/recovery/CastleHealing.h"
#include "battle/skills/recovery/Prayer.h"
#include "battle/skills/recovery/ResourceBonusSkill.h"
#include "battle/skills/recovery/Roaring.h"
#include "data/config/Define/Character.h"

namespace ramparion {

namespace {

// The builder ignores the id it is handed, because these classes carry theirs as a constant and
// take only the owner. A class that serves several ids can't be built this way, since it would not
// learn which one it is.
template <class Skill>
SkillFactory::Builder Fixed() {
    return [](BaseCharacterController& owner, Define::CharacterSkill) {
        return std::make_shared<Skill>(&owner);
    };
}

}  // namespace

void AddRecoverySkillClasses(SkillTable& table) {
    using CS = Define::CharacterSkill;
    using C = Define::Character;
    AddSkillClass(table, C::Builder, CastleHealing::Id, Fixed<CastleHealing>());
    AddSkillClass(table, C::Cheerme, Prayer::Id, Fixed<Prayer>());
    AddSkillClass(table, C::Vikiner, Roaring::Id, Fixed<Roaring>());
    AddSkillClass(table, C::Jack, CS::Jack_BonusEXP_99, SkillFactory::Of<ResourceBonusSkill>());
    AddSkillClass(table, C::Jill, CS::Jill_BonusGold_100, SkillFactory::Of<ResourceBonusSkill>());
    AddSkillClass(table, C::LifeLake, CS::LifeLake_BonusEXP_123,
                  SkillFactory::Of<ResourceBonusSkill>());
    AddSkillClass(table, C::Trophy, CS::Trophy_BonusGold_124,
                  SkillFactory::Of<ResourceBonusSkill>());
}

}  // namespace ramparion
