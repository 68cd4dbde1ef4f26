/*
 * Replaces a stationary unit's whole bullet shooter for a time instead of editing it. Apply loads
 * the arrow, builds a parabola shooter for it and switches the module over while keeping the old
 * shooter; Remove goes the other way. A non-null lightningBulletShooter marks that the swap took
 * place, and without it Remove leaves the unit alone.
 */
#include "battle/skills/weapons/LightningArrowUpgrade.h"

#include <exception>

#include "battle/RangedAttackData.h"
#include "battle/bullets/EnemyAimedBulletMover.h"
#include "battle/bullets/ParabolaBulletShooter.h"
#include "battle/controllers/CharacterNotMoveController.h"
#include "engine/assets/AssetRegistry.h"
#include "engine/core/Log.h"

namespace ramparion {

namespace {

MultiEnemiesAimedBulletAttackModule* AimedModuleOf(BaseCharacterController& target) {
    auto* shooter = dynamic_cast<CharacterNotMoveController*>(&target);
    return shooter ? shooter->attackModule() : nullptr;
}

}  // namespace

LightningArrowUpgrade::LightningArrowUpgrade(std::string key, SkillMetas metas)
    : WeaponUpgrade(std::move(key), std::move(metas)) {}

LightningArrowUpgrade::~LightningArrowUpgrade() {
    ReleaseArrow();
}

void LightningArrowUpgrade::Apply(BaseCharacterController& target) {
    MultiEnemiesAimedBulletAttackModule* module = AimedModuleOf(target);
    if (!module || !module->SelfGoj()) return;
    auto* data = module->SelfGoj()->GetComponent<RangedAttackData>();
    engine::Transform* firePoint =
        data && data->FirePoint ? &data->FirePoint->transform() : nullptr;
    auto address = Metas.find("PrfAddress");
    if (!firePoint || address == Metas.end()) {
        engine::Log::Error("Lightning arrows need a fire point and an arrow asset");
        return;
    }
    std::shared_ptr<engine::Prefab> arrow;
    try {
        // A handle from an earlier Apply is released before the new one takes its place.
        ReleaseArrow();
        arrowHandle_ =
            engine::AssetRegistry::Current().LoadAssetAsync<engine::Prefab>(address->second);
        // Waits here until the arrow is loaded. The module is switched only further down, so a
        // failed load has nothing to undo there.
        arrow = arrowHandle_.WaitForCompletion();
    } catch (const std::exception& e) {
        engine::Log::Error("Lightning arrows stay off: {}", e.what());
        ReleaseArrow();
        return;
    }
    primaryBulletShooter = module->BulletShooter;
    auto shooter = std::make_shared<ParabolaBulletShooter<EnemyAimedBulletMover>>(
        &target, arrow, firePoint, module->MaxEnemies);
    // Head and metas are set before the switch, so the module never gets a shooter that still
    // lacks them.
    shooter->SetBulletHeadType(Define::BulletHead::LightningArrowHead);
    shooter->SetBulletHeadMetas(Metas);
    lightningBulletShooter = shooter;
    module->SwitchBulletShooter(shooter);
}

void LightningArrowUpgrade::Remove(BaseCharacterController& target) {
    MultiEnemiesAimedBulletAttackModule* module = AimedModuleOf(target);
    if (!module || !lightningBulletShooter) return;
    // The order matters: the module first goes back to the old shooter, then the arrows are
    // destroyed, and the asset they are built from is released last.
    module->SwitchBulletShooter(primaryBulletShooter);
    lightningBulletShooter->DestroyBulletOP(0);
    lightningBulletShooter = nullptr;
    primaryBulletShooter = nullptr;
    ReleaseArrow();
}

WeaponUpgradePtr LightningArrowUpgrade::Clone() const {
    return std::make_shared<LightningArrowUpgrade>(Key, Metas);
}

// Resetting the handle lets this run again without a second release, as when the destructor
// follows Remove.
void LightningArrowUpgrade::ReleaseArrow() {
    if (arrowHandle_.IsValid()) arrowHandle_.Release();
    arrowHandle_ = {};
}

}  // namespace ramparion
