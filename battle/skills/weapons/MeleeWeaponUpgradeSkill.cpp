/*
 * Packs the skill's key, its fetched metas and the kind named by the virtual MeleeWeapon() into a
 * passive upgrade; the weapon itself is made later, when that upgrade is applied to a walker.
 */
#include "battle/skills/weapons/MeleeWeaponUpgradeSkill.h"

#include "battle/BaseCharacterController.h"
#include "battle/skills/weapons/MeleeWeaponUpgrade.h"
#include "battle/skills/weapons/WeaponUpgradeKey.h"

namespace ramparion {

PassiveWeaponUpgradePtr MeleeWeaponUpgradeSkill::GeneratePassiveWeaponUpgrade() {
    return std::make_shared<PassiveWeaponUpgrade>(std::make_shared<MeleeWeaponUpgrade>(
        WeaponUpgradeKey(SkillId), FetchSkillMetas(), MeleeWeapon()));
}

std::vector<BaseCharacterController*> MeleeWeaponUpgradeSkill::FindTargets() {
    return {Owner.get()};
}

}  // namespace ramparion
