#pragma once
// A weapon upgrade from a passive skill, put on its target directly (no upgrader) for one battle.
#include <memory>

#include "battle/skills/BaseSkillOutcome.h"
#include "battle/skills/WeaponUpgrade.h"

namespace ramparion {

class PassiveWeaponUpgrade : public BaseSkillOutcome {
  public:
    explicit PassiveWeaponUpgrade(WeaponUpgradePtr upgrade) : TheUpgrade(std::move(upgrade)) {}

    void Apply() override;
    void Remove() override;
    std::shared_ptr<BaseSkillOutcome> Clone() const override { return ClonePassive(); }
    std::shared_ptr<PassiveWeaponUpgrade> ClonePassive() const {
        return std::make_shared<PassiveWeaponUpgrade>(TheUpgrade->Clone());
    }

    WeaponUpgradePtr TheUpgrade;
};

using PassiveWeaponUpgradePtr = std::shared_ptr<PassiveWeaponUpgrade>;

}  // namespace ramparion
