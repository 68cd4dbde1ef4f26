#pragma once
// The timed skill effects on one unit: applies them, lets a second one of a key take the first's
// place, removes them when they expire, and tells the unit's controller of each change.
#include <vector>

#include "battle/skills/BaseSkillEffect.h"
#include "engine/core/Event.h"

namespace ramparion {

class AttributeBooster;
class WeaponUpgrader;

class SkillEffectManager {
  public:
    SkillEffectManager(AttributeBooster* effectAttributeBooster,
                       WeaponUpgrader* effectWeaponUpgrader)
        : effectAttributeBooster(effectAttributeBooster),
          effectWeaponUpgrader(effectWeaponUpgrader) {}

    // Without stacking, an effect of a held key takes the held one's place unapplied and
    // silently: the change under the key stays, only the expiry moves.
    void AddEffect(const BaseSkillEffectPtr& effect, bool canStack);
    void RemoveEffect(const BaseSkillEffectPtr& effect);
    void ManageEffects();
    void RemoveEffects();

    const std::vector<BaseSkillEffectPtr>& managedEffects() const { return managedEffects_; }

    AttributeBooster* const effectAttributeBooster;
    WeaponUpgrader* const effectWeaponUpgrader;
    engine::Event<const BaseSkillEffectPtr&> OnSkillEffectAdded;
    engine::Event<const BaseSkillEffectPtr&> OnSkillEffectRemoved;

  private:
    std::vector<BaseSkillEffectPtr> managedEffects_;
};

}  // namespace ramparion
