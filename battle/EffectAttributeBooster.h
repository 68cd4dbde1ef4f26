#pragma once
// Writes a unit's effect bonus tables: the timed skill effects on it.
#include "battle/AttributeBooster.h"
#include "battle/StatsModule.h"

namespace ramparion {

class EffectAttributeBooster : public AttributeBooster {
  public:
    explicit EffectAttributeBooster(ramparion::StatsModule& stats,
                                    ramparion::SkillManagerModule* skillManager = nullptr)
        : AttributeBooster(stats, skillManager) {}

    AttributeStats& BonusStats() override { return StatsModule().EffectBonusStats; }
    AttributeStats& FlatBonusStats() override { return StatsModule().EffectFlatBonusStats; }
};

}  // namespace ramparion
