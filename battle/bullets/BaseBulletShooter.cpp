/*
 * Keeps a shooter's settings and turns the current head type and metas into a new head object on
 * each CreateBulletHead call. The owner and the fire point are held as refs and looked up on use,
 * so either may be destroyed while the shooter lives on. A head shares the owner's stats module
 * but takes the element and metas as they stand at that call.
 */
#include "battle/bullets/BaseBulletShooter.h"

#include <stdexcept>

#include "battle/BaseCharacterController.h"
#include "battle/bullets/AoEOnCritBulletHead.h"
#include "battle/bullets/AoEOnHitBulletHead.h"
#include "battle/bullets/GoldStealBulletHead.h"
#include "battle/bullets/HPStealBulletHead.h"
#include "battle/bullets/LightningArrowHead.h"
#include "battle/bullets/LightningArrowSerializeData.h"
#include "battle/bullets/PrimaryBulletHead.h"
#include "battle/bullets/RocketHead.h"
#include "battle/bullets/RocketSerializeData.h"
#include "battle/bullets/SkillBulletHead.h"

namespace ramparion {

// The fire point is tracked through its GameObject; a null one is accepted and leaves FirePoint()
// null.
BaseBulletShooter::BaseBulletShooter(BaseCharacterController* owner,
                                     std::shared_ptr<const engine::Prefab> prfBullet,
                                     engine::Transform* firePoint)
    : owner_(owner),
      prfBullet_(std::move(prfBullet)),
      firePoint_(firePoint ? firePoint->gameObject() : nullptr) {}

engine::Transform* BaseBulletShooter::FirePoint() const {
    engine::GameObject* point = firePoint_.get();
    return point ? &point->transform() : nullptr;
}

BaseBulletHeadPtr BaseBulletShooter::CreateBulletHead(engine::GameObject& bullet) const {
    // None returns before the owner is looked at, so a shooter with no head type gets null even
    // when its owner is gone.
    if (bulletHeadType_ == Define::BulletHead::None) return nullptr;
    BaseCharacterController* owner = owner_.get();
    if (!owner || !owner->SharedStatsModule())
        throw std::runtime_error("A bullet head needs a shooter with stats");
    std::shared_ptr<const StatsModule> stats = owner->SharedStatsModule();
    Define::Elemental element = owner->Elemental;
    const SkillMetas& metas = bulletHeadMetas_;
    switch (bulletHeadType_) {
        case Define::BulletHead::AoEOnCritBulletHead:
            return std::make_shared<AoEOnCritBulletHead>(stats, element, metas);
        case Define::BulletHead::AoEOnHitBulletHead:
            return std::make_shared<AoEOnHitBulletHead>(stats, element, metas);
        case Define::BulletHead::HPStealBulletHead:
            return std::make_shared<HPStealBulletHead>(stats, element, metas);
        case Define::BulletHead::GoldStealBulletHead:
            return std::make_shared<GoldStealBulletHead>(stats, element, metas);
        case Define::BulletHead::LightningArrowHead:
            // The bullet object itself carries the extra data for this head, such as the beam
            // prefab BuildLightningArrow attaches; the rocket case does the same with its
            // explosion.
            return std::make_shared<LightningArrowHead>(
                stats, element, metas, bullet.GetComponent<LightningArrowSerializeData>());
        case Define::BulletHead::SkillBulletHead:
            return std::make_shared<SkillBulletHead>(stats, element, metas);
        case Define::BulletHead::PrimaryBulletHead:
            return std::make_shared<PrimaryBulletHead>(stats, element, metas);
        case Define::BulletHead::RocketHead:
            return std::make_shared<RocketHead>(stats, element, metas,
                                                bullet.GetComponent<RocketSerializeData>());
        case Define::BulletHead::None:
            break;
    }
    // Reached by a value outside the listed cases, such as a number cast to the enum.
    throw std::invalid_argument("Unknown bullet head type " +
                                std::to_string(static_cast<int>(bulletHeadType_)));
}

}  // namespace ramparion
