#pragma once
// Writes a unit's passive bonus tables: passive skills, team bonuses and the character screens.
#include "battle/AttributeBooster.h"
#include "battle/StatsModule.h"

namespace ramparion {

class PassiveAttributeBooster : public AttributeBooster {
  public:
    PassiveAttributeBooster(ramparion::StatsModule& stats,
                            ramparion::SkillManagerModule* skillManager)
        : AttributeBooster(stats, skillManager) {}
    // Over a preview stats module outside a battle.
    explicit PassiveAttributeBooster(ramparion::StatsModule& stats)
        : AttributeBooster(stats, nullptr) {}

    AttributeStats& BonusStats() override { return StatsModule().PassiveBonusStats; }
    AttributeStats& FlatBonusStats() override { return StatsModule().PassiveFlatBonusStats; }
};

}  // namespace ramparion
