/*
 * Gives a weapon upgrade an end in battle time, fixed at construction, and passes it to the
 * target's effect upgrader and back off by key.
 */
#include "battle/skills/EffectWeaponUpgrade.h"

#include "battle/BaseCharacterController.h"
#include "battle/skills/TimedEffectAttributeBoost.h"

namespace ramparion {

EffectWeaponUpgrade::EffectWeaponUpgrade(WeaponUpgradePtr upgrade, float duration)
    : TheUpgrade(std::move(upgrade)),
      Duration(duration),
      ExpiresAt(TimedEffectAttributeBoost::BattleTime() + duration) {}

bool EffectWeaponUpgrade::IsExpired() const {
    // The end itself counts as expired: built at 10 with a duration of 5, it is over at 15.
    return ExpiresAt <= TimedEffectAttributeBoost::BattleTime();
}

void EffectWeaponUpgrade::Apply() {
    BaseCharacterController* t = Target.get();
    if (t && t->EffectWeaponUpgrader()) t->EffectWeaponUpgrader()->Apply(TheUpgrade);
}

void EffectWeaponUpgrade::Remove() {
    BaseCharacterController* t = Target.get();
    if (t && t->EffectWeaponUpgrader()) t->EffectWeaponUpgrader()->Remove(TheUpgrade->Key);
}

std::shared_ptr<BaseSkillOutcome> EffectWeaponUpgrade::Clone() const {
    // Passes the full duration, not the time left.
    return std::make_shared<EffectWeaponUpgrade>(TheUpgrade->Clone(), Duration);
}

}  // namespace ramparion
