#pragma once
// Base of every fighting unit: identity, the stats, skill, boost and weapon-upgrade modules, the
// animator of the object and the forwarders the battle calls on every unit alike.
#include <cstdint>
#include <memory>
#include <string>

#include "battle/EffectAttributeBooster.h"
#include "battle/MovementModule.h"
#include "battle/PassiveAttributeBooster.h"
#include "battle/StatsModule.h"
#include "battle/skills/SkillEffectManager.h"
#include "battle/skills/SkillManagerModule.h"
#include "battle/skills/WeaponUpgrader.h"
#include "data/config/Define/CharacterType.h"
#include "data/config/Define/Elemental.h"
#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace ramparion {

class BaseAttackModule;

class BaseCharacterController : public engine::Component {
  public:
    // Stores the identity and fetches the animator; every subclass's Init calls it first.
    void Init(int32_t characterId, Define::CharacterType characterType,
              Define::Elemental elemental);

    virtual BaseAttackModule* AttackModule() const = 0;
    virtual ramparion::MovementModule* MovementModule() const = 0;
    // Runs when the object is destroyed; overrides call it first.
    virtual void Teardown();
    // True for a monster of boss quality; the monster controller answers it.
    virtual bool IsBoss() const { return false; }

    void ClearSkillEffects();
    void ApplyPassiveWeaponUpgrades();
    void RemovePassiveWeaponUpgrades();
    void CastOnStartActiveSkill();

    // "34:2" for castle archers, which stand on several places at once; else the id alone.
    std::string CharacterInstanceId() const;
    bool IsSummoner() const;

    int32_t CharacterId = 0;
    int32_t Place = 0;
    Define::Elemental Elemental = Define::Elemental::None;
    Define::CharacterType CharacterType = Define::CharacterType::None;

    ramparion::StatsModule* StatsModule() const { return statsModule_.get(); }
    // Shared with the damage dealers of bullets that may outlive the unit.
    const std::shared_ptr<ramparion::StatsModule>& SharedStatsModule() const {
        return statsModule_;
    }
    ramparion::SkillManagerModule* SkillManagerModule() const { return skillManagerModule_.get(); }
    ramparion::SkillEffectManager* SkillEffectManager() const { return skillEffectManager_.get(); }
    ramparion::PassiveAttributeBooster* PassiveAttributeBooster() const {
        return passiveAttributeBooster_.get();
    }
    ramparion::EffectAttributeBooster* EffectAttributeBooster() const {
        return effectAttributeBooster_.get();
    }
    WeaponUpgrader* PassiveWeaponUpgrader() const { return passiveWeaponUpgrader_.get(); }
    WeaponUpgrader* EffectWeaponUpgrader() const { return effectWeaponUpgrader_.get(); }
    engine::Animator* animator() const { return animator_.get(); }
    bool isInitialized() const { return isInitialized_; }

    // Module set-up of the subclasses' Init (and of tests that build a bare unit).
    void SetStatsModule(std::shared_ptr<ramparion::StatsModule> stats) {
        statsModule_ = std::move(stats);
    }
    void SetSkillManagerModule(std::unique_ptr<ramparion::SkillManagerModule> m) {
        skillManagerModule_ = std::move(m);
    }
    void SetSkillEffectManager(std::unique_ptr<ramparion::SkillEffectManager> m) {
        skillEffectManager_ = std::move(m);
    }
    void SetPassiveAttributeBooster(std::unique_ptr<ramparion::PassiveAttributeBooster> b) {
        passiveAttributeBooster_ = std::move(b);
    }
    void SetEffectAttributeBooster(std::unique_ptr<ramparion::EffectAttributeBooster> b) {
        effectAttributeBooster_ = std::move(b);
    }
    void SetPassiveWeaponUpgrader(std::unique_ptr<WeaponUpgrader> u) {
        passiveWeaponUpgrader_ = std::move(u);
    }
    void SetEffectWeaponUpgrader(std::unique_ptr<WeaponUpgrader> u) {
        effectWeaponUpgrader_ = std::move(u);
    }

  protected:
    void OnDestroy() override;
    // Boosters, weapon upgraders and the skill-effect manager of a unit that attacks; needs the
    // stats and skill modules set first.
    void BuildAttackerBoosters();

    // Declared so the modules that point at the stats module go first.
    std::shared_ptr<ramparion::StatsModule> statsModule_;
    std::unique_ptr<ramparion::SkillManagerModule> skillManagerModule_;
    std::unique_ptr<ramparion::PassiveAttributeBooster> passiveAttributeBooster_;
    std::unique_ptr<ramparion::EffectAttributeBooster> effectAttributeBooster_;
    std::unique_ptr<WeaponUpgrader> passiveWeaponUpgrader_;
    std::unique_ptr<WeaponUpgrader> effectWeaponUpgrader_;
    std::unique_ptr<ramparion::SkillEffectManager> skillEffectManager_;
    engine::Ref<engine::Animator> animator_;
    bool isInitialized_ = false;
};

}  // namespace ramparion
