#pragma once
// What a landing bullet does, chosen per shot: made from the shooter's stats, element and head
// metas; a small plain object that lives as long as its shot.
#include <memory>

#include "battle/DMGDealer.h"
#include "battle/StatsModule.h"
#include "battle/skills/SkillValues.h"
#include "data/config/Define/Elemental.h"
#include "engine/core/Math.h"

namespace ramparion {

class BaseCharacterController;

class BaseBulletHead {
  public:
    BaseBulletHead(std::shared_ptr<const ramparion::StatsModule> attackerStats,
                   Define::Elemental attackerElemental, SkillMetas metas);
    virtual ~BaseBulletHead() = default;

    virtual void HitGround(engine::Vector3 hitPosition) = 0;
    virtual void HitEnemy(BaseCharacterController& hitEnemy) = 0;
    virtual void OnBulletDestroy() {}
    virtual void OnBulletDisable() {}

    const std::shared_ptr<const ramparion::StatsModule>& AttackerStats() const {
        return attackerStats_;
    }
    Define::Elemental AttackerElemental() const { return attackerElemental_; }
    const SkillMetas& Metas() const { return metas_; }
    const ramparion::DMGDealer& DMGDealer() const { return dmgDealer_; }

  private:
    std::shared_ptr<const ramparion::StatsModule> attackerStats_;
    Define::Elemental attackerElemental_;
    SkillMetas metas_;
    ramparion::DMGDealer dmgDealer_;
};

using BaseBulletHeadPtr = std::shared_ptr<BaseBulletHead>;

}  // namespace ramparion
