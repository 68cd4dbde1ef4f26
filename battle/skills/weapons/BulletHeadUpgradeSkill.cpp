/*
 * Builds the upgrade from the skill's key, its fetched metas and whatever head the virtual
 * BulletHead() names, so a new bullet skill mainly has to override that one method.
 */
#include "battle/skills/weapons/BulletHeadUpgradeSkill.h"

#include "battle/BaseCharacterController.h"
#include "battle/skills/weapons/BulletHeadUpgrade.h"
#include "battle/skills/weapons/WeaponUpgradeKey.h"

namespace ramparion {

PassiveWeaponUpgradePtr BulletHeadUpgradeSkill::GeneratePassiveWeaponUpgrade() {
    return std::make_shared<PassiveWeaponUpgrade>(std::make_shared<BulletHeadUpgrade>(
        WeaponUpgradeKey(SkillId), FetchSkillMetas(), BulletHead()));
}

std::vector<BaseCharacterController*> BulletHeadUpgradeSkill::FindTargets() {
    return {Owner.get()};
}

}  // namespace ramparion
