/*
 * Changes the bullets of a stationary shooter in place. Apply saves the module's target count and
 * the shooter's head and metas before it overwrites them, and Remove writes the saved values back.
 * They live in the upgrade itself, so one object serves one target at a time and Remove counts on
 * an earlier Apply.
 */
#include "battle/skills/weapons/BulletHeadUpgrade.h"

#include "battle/attack/HitRules.h"
#include "battle/controllers/CharacterNotMoveController.h"

namespace ramparion {

namespace {

// Null for a unit of another class, one without an attack module, or one whose module has no
// shooter; Apply and Remove then do nothing.
MultiEnemiesAimedBulletAttackModule* AimedModuleOf(BaseCharacterController& target) {
    auto* shooter = dynamic_cast<CharacterNotMoveController*>(&target);
    if (!shooter) return nullptr;
    MultiEnemiesAimedBulletAttackModule* module = shooter->attackModule();
    return module && module->BulletShooter ? module : nullptr;
}

}  // namespace

BulletHeadUpgrade::BulletHeadUpgrade(std::string key, SkillMetas metas,
                                     Define::BulletHead bulletHead)
    : WeaponUpgrade(std::move(key), std::move(metas)), bulletHead(bulletHead) {}

void BulletHeadUpgrade::Apply(BaseCharacterController& target) {
    MultiEnemiesAimedBulletAttackModule* module = AimedModuleOf(target);
    if (!module) return;
    prevBulletCount = module->MaxEnemies;
    prevBulletHeadType = module->BulletShooter->BulletHeadType();
    prevBulletHeadMetas = module->BulletShooter->BulletHeadMetas();
    // Without "BulletCount" the count just saved is set again, so the number of targets stays as
    // it was. A fraction is cut off: 3.7 gives 3.
    if (Metas.contains("BulletCount"))
        module->ChangeMaxEnemies(
            static_cast<int32_t>(HitRules::RequiredFloat(Metas, "BulletCount")));
    else
        module->ChangeMaxEnemies(prevBulletCount);
    module->BulletShooter->SetBulletHeadType(bulletHead);
    module->BulletShooter->SetBulletHeadMetas(Metas);
}

void BulletHeadUpgrade::Remove(BaseCharacterController& target) {
    MultiEnemiesAimedBulletAttackModule* module = AimedModuleOf(target);
    if (!module) return;
    module->ChangeMaxEnemies(prevBulletCount);
    module->BulletShooter->SetBulletHeadType(prevBulletHeadType);
    module->BulletShooter->SetBulletHeadMetas(prevBulletHeadMetas);
}

// The saved state stays behind, since it describes the unit this object was applied to.
WeaponUpgradePtr BulletHeadUpgrade::Clone() const {
    return std::make_shared<BulletHeadUpgrade>(Key, Metas, bulletHead);
}

}  // namespace ramparion
