#pragma once
// The weapon upgrades applied to one unit, one per key: a second upgrade of a key replaces the
// first.
#include <string>
#include <utility>
#include <vector>

#include "battle/skills/WeaponUpgrade.h"
#include "engine/core/Ref.h"

namespace ramparion {

class WeaponUpgrader {
  public:
    explicit WeaponUpgrader(BaseCharacterController* target);

    void Apply(const WeaponUpgradePtr& upgrade);
    void Remove(const std::string& key);
    // Takes off and puts back every upgrade in the order they were applied.
    void Refresh();

    const std::vector<std::pair<std::string, WeaponUpgradePtr>>& appliedUpgrades() const {
        return appliedUpgrades_;
    }

  private:
    engine::Ref<BaseCharacterController> target;
    std::vector<std::pair<std::string, WeaponUpgradePtr>> appliedUpgrades_;
};

}  // namespace ramparion
