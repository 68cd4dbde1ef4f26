#pragma once
// A way of landing one melee blow: made from the attacker's stats, element and the skill metas
// that configure it; melee attack modules swap weapons while skills are active.
#include <memory>

#include "battle/DMGDealer.h"
#include "battle/StatsModule.h"
#include "battle/skills/SkillValues.h"
#include "data/config/Define/Elemental.h"

namespace ramparion {

class BaseCharacterController;

class BaseMeleeWeapon {
  public:
    BaseMeleeWeapon(std::shared_ptr<const ramparion::StatsModule> attackerStats,
                    Define::Elemental attackerElemental, SkillMetas metas);
    virtual ~BaseMeleeWeapon() = default;

    virtual void Attack(BaseCharacterController& enemy) = 0;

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

using BaseMeleeWeaponPtr = std::shared_ptr<BaseMeleeWeapon>;

}  // namespace ramparion
