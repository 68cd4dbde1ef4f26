#pragma once
// A weapon upgrade that lasts a duration of battle time as a skill effect on its target, held
// by the target's effect upgrader.
#include <memory>
#include <string>

#include "battle/skills/BaseSkillEffect.h"
#include "battle/skills/WeaponUpgrade.h"

namespace ramparion {

class EffectWeaponUpgrade : public BaseSkillEffect {
  public:
    EffectWeaponUpgrade(WeaponUpgradePtr upgrade, float duration);

    std::string Key() const override { return TheUpgrade->Key; }
    bool IsExpired() const override;
    void Apply() override;
    void Remove() override;
    // Wraps a clone of the upgrade; its clock starts anew.
    std::shared_ptr<BaseSkillOutcome> Clone() const override;

    WeaponUpgradePtr TheUpgrade;
    float Duration = 0;
    double ExpiresAt = 0;
};

}  // namespace ramparion
