/*
 * Decides when the cast may start and packs a LightningArrowUpgrade together with the time it
 * lasts, both taken from one fetch of the metas.
 */
#include "battle/skills/weapons/LightningArrow.h"

#include "battle/BaseCharacterController.h"
#include "battle/controllers/CharacterNotMoveController.h"
#include "battle/skills/SkillHelper.h"
#include "battle/skills/strikes/StrikeRules.h"
#include "battle/skills/weapons/LightningArrowUpgrade.h"
#include "battle/skills/weapons/WeaponUpgradeKey.h"

namespace ramparion {

bool LightningArrow::CanCastNow() {
    // An owner that is not a stationary shooter counts 0 enemies in range.
    auto* owner = dynamic_cast<CharacterNotMoveController*>(Owner.get());
    return StrikeRules::BossOrEnoughEnemies(
        [owner] { return owner ? static_cast<int32_t>(owner->EnemiesInAttackRange().size()) : 0; });
}

std::shared_ptr<EffectWeaponUpgrade> LightningArrow::GenerateEffectWeaponUpgrade() {
    SkillMetas metas = FetchSkillMetas();
    // The duration has to be read before the metas are moved into the upgrade below; after the
    // move they can no longer be relied on to hold it.
    float duration = SkillHelper::GetDuration(metas, std::string());
    return std::make_shared<EffectWeaponUpgrade>(
        std::make_shared<LightningArrowUpgrade>(WeaponUpgradeKey(SkillId), std::move(metas)),
        duration);
}

std::vector<BaseCharacterController*> LightningArrow::FindTargets() {
    return {Owner.get()};
}

}  // namespace ramparion
