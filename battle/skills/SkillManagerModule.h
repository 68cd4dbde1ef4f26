#pragma once
// The skills of one unit: builds them from the unit's unlocked skill ids, is the one entry point
// for casting them, and keeps the passive boosts and weapon upgrades they put in force.
#include <utility>
#include <vector>

#include "battle/skills/BaseSkillController.h"
#include "battle/skills/PassiveAttributeBoost.h"
#include "battle/skills/PassiveAttributeBoostTopic.h"
#include "battle/skills/PassiveWeaponUpgrade.h"
#include "data/config/Define/SkillActivateType.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace ramparion {

class BaseCharacterController;

class SkillManagerModule {
  public:
    explicit SkillManagerModule(BaseCharacterController* owner);

    void ReloadUnlockedSkills();
    // Copies of the inheritable skills of a summoner, owned by this unit.
    void InheritSkills(const std::vector<BaseSkillControllerPtr>& summonerUnlockedSkills);
    BaseSkillController* FindSkill(Define::CharacterSkill skillId) const;

    void CastActiveDirectSkill();
    void CastActiveSelectedPositionSkill(engine::Vector3 position);
    void CastAutoActiveSkill();
    void CastHalfActiveSkills();
    void CastOnStartActiveSkill();
    bool HaveOnStartActiveSkill() const;
    bool CanCastSkillNow(Define::SkillActivateType type);
    bool ShouldRandomlyWaitNow(Define::SkillActivateType type);
    // Throws "Cannot get position for cast skill" when no skill has the type.
    engine::Vector3 GetPositionForCastSkill(Define::SkillActivateType type);

    void ApplyPassiveWeaponUpgrades();
    void RemovePassiveWeaponUpgrades();
    void ApplySkillPassiveAttributeBoosts();
    void RemoveSkillPassiveAttributeBoosts();
    void Destroy();

    const std::vector<BaseSkillControllerPtr>& UnlockedSkills() const { return unlockedSkills; }
    const std::vector<BaseSkillControllerPtr>& halfActiveSkillList() const {
        return halfActiveSkills;
    }
    const std::vector<PassiveWeaponUpgradePtr>& appliedPassiveWeaponUpgradeList() const {
        return appliedPassiveWeaponUpgrades;
    }
    const std::vector<std::pair<PassiveAttributeBoostTopic, PassiveAttributeBoostPtr>>&
    appliedPassiveAttributeBoostList() const {
        return appliedPassiveAttributeBoosts;
    }

    // Seconds taken off every countdown of the unit; moved by "Reload" passive boosts.
    float Reload() const { return reload; }
    void SetReload(float value) { reload = value; }

  private:
    BaseSkillController* FirstOfType(Define::SkillActivateType type) const;

    engine::Ref<BaseCharacterController> owner;
    std::vector<BaseSkillControllerPtr> unlockedSkills;
    std::vector<BaseSkillControllerPtr> halfActiveSkills;
    std::vector<PassiveWeaponUpgradePtr> appliedPassiveWeaponUpgrades;
    std::vector<std::pair<PassiveAttributeBoostTopic, PassiveAttributeBoostPtr>>
        appliedPassiveAttributeBoosts;
    float reload = 0;
};

}  // namespace ramparion
