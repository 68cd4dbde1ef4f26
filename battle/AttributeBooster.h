#pragma once
// Adds and withdraws named boosts on one unit's bonus tables: one boost per key, insertion-ordered.
#include <string>
#include <utility>
#include <vector>

#include "battle/AttributeBoost.h"
#include "battle/AttributeStats.h"

namespace ramparion {

class StatsModule;
class SkillManagerModule;

class AttributeBooster {
  public:
    AttributeBooster(ramparion::StatsModule& stats, ramparion::SkillManagerModule* skillManager)
        : StatsModule_(&stats), SkillManagerModule_(skillManager) {}
    virtual ~AttributeBooster() = default;
    AttributeBooster(const AttributeBooster&) = delete;
    AttributeBooster& operator=(const AttributeBooster&) = delete;

    virtual AttributeStats& BonusStats() = 0;
    virtual AttributeStats& FlatBonusStats() = 0;

    // A boost already stored under the same key is withdrawn first, so keys replace.
    void Apply(const AttributeBoostPtr& boost);
    void Remove(const std::string& key);
    // Withdraws and re-adds every boost in stored order.
    void Refresh();

    const std::vector<std::pair<std::string, AttributeBoostPtr>>& appliedBoosts() const {
        return appliedBoosts_;
    }
    ramparion::StatsModule& StatsModule() const { return *StatsModule_; }
    ramparion::SkillManagerModule* SkillManagerModule() const { return SkillManagerModule_; }

  private:
    // Adds `change` to the field the attribute name writes; unknown names write nothing.
    void Write(const std::string& attribute, float change);

    // A vector keeps the order boosts were stored in; a booster holds a handful at most.
    std::vector<std::pair<std::string, AttributeBoostPtr>> appliedBoosts_;
    ramparion::StatsModule* StatsModule_;
    ramparion::SkillManagerModule* SkillManagerModule_;
};

}  // namespace ramparion
