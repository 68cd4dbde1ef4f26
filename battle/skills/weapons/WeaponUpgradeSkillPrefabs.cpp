/*
 * Ties the builder of the lightning arrow to the address in the skill's row. LightningArrowUpgrade
 * loads its arrow by address, so this has to run before the first cast.
 */
#include "battle/skills/weapons/WeaponUpgradeSkillPrefabs.h"

#include "battle/bullets/BulletPrefabs.h"
#include "data/config/Define/CharacterSkill.h"
#include "data/config/tables/CharacterSkillSO.h"
#include "engine/assets/AssetRegistry.h"

namespace ramparion {

void WeaponUpgradeSkillPrefabs::Register(engine::AssetRegistry& registry,
                                         const CharacterSkillSO& skills) {
    constexpr auto kLightningArrow =
        static_cast<int32_t>(Define::CharacterSkill::BowMaster_LightningArrow_8);
    // The scan goes through the whole table and does not stop at a match.
    for (const CharacterSkillSORow& row : skills.Rows())
        if (row.Id == kLightningArrow)
            registry.RegisterPrefab(row.PrfAddress, &BulletPrefabs::BuildLightningArrow);
}

}  // namespace ramparion
