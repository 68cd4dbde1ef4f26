/*
 * Stores what a melee blow is made from and builds its damage dealer from the stored values.
 */
#include "battle/attack/BaseMeleeWeapon.h"

namespace ramparion {

// The stats parameter is moved from by the time the dealer is built, so dmgDealer_ reads the
// member and must stay declared after it.
BaseMeleeWeapon::BaseMeleeWeapon(std::shared_ptr<const ramparion::StatsModule> attackerStats,
                                 Define::Elemental attackerElemental, SkillMetas metas)
    : attackerStats_(std::move(attackerStats)),
      attackerElemental_(attackerElemental),
      metas_(std::move(metas)),
      dmgDealer_(attackerStats_, attackerElemental_) {}

}  // namespace ramparion
