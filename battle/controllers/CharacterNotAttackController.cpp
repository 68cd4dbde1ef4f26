/*
 * Runs a unit that only casts skills. Init builds the stats, skill manager, boosters and effect
 * manager in an order where later ones receive earlier ones, then joins the manager's battle
 * events. A battle's start applies upgrades and casts the opening skill, Update keeps casting
 * while it goes on, and its end takes effects and upgrades off again.
 */
#include "battle/controllers/CharacterNotAttackController.h"

#include "battle/GameAccessVariable.h"
#include "battle/GameManager.h"
#include "data/config/DatabaseConfigManager.h"

namespace ramparion {

void CharacterNotAttackController::Init(const GameData::Character& record,
                                        Define::CharacterType characterType) {
    BaseCharacterController::Init(
        record.Id, characterType,
        DatabaseConfigManager::Instance().CharacterSO.GetById(record.Id).Elemental);
    SetStatsModule(std::make_shared<ramparion::StatsModule>(gameObject(), record));
    SetSkillManagerModule(std::make_unique<ramparion::SkillManagerModule>(this));
    // Skills are loaded before the passive booster is built, since the booster receives this
    // module.
    skillManagerModule_->ReloadUnlockedSkills();
    SetPassiveAttributeBooster(std::make_unique<ramparion::PassiveAttributeBooster>(
        *statsModule_, skillManagerModule_.get()));
    SetEffectAttributeBooster(std::make_unique<ramparion::EffectAttributeBooster>(*statsModule_));
    SetSkillEffectManager(
        std::make_unique<ramparion::SkillEffectManager>(effectAttributeBooster_.get(), nullptr));

    if (GameAccessVariable::HasInstance())
        gameManager_ = GameAccessVariable::Instance().GameManager;
    if (GameManager* gm = gameManager_.get()) {
        gm->OnBattleStart.Add([this](BattleMode m, int32_t l, bool r) { OnBattleStart(m, l, r); },
                              this);
        gm->OnBattleEnd.Add([this](Define::BattleEndStatus s, BattleMode m, int32_t l,
                                   bool r) { OnBattleEnd(s, m, l, r); },
                            this);
    }
    isInitialized_ = true;
}

void CharacterNotAttackController::Update() {
    if (!isInitialized_) return;
    GameManager* gm = gameManager_.get();
    // Effects are managed only while the battle goes on, unlike the castle's. Any still active at
    // the end are dropped by OnBattleEnd.
    if (gm && gm->BattleState() == BattleState::GoingOn) {
        skillManagerModule_->CastHalfActiveSkills();
        skillEffectManager_->ManageEffects();
    }
}

void CharacterNotAttackController::OnBattleStart(BattleMode, int32_t, bool) {
    // Upgrades go on first, so they are in place when the opening skill is cast.
    ApplyPassiveWeaponUpgrades();
    CastOnStartActiveSkill();
}

void CharacterNotAttackController::OnBattleEnd(Define::BattleEndStatus, BattleMode, int32_t, bool) {
    ClearSkillEffects();
    RemovePassiveWeaponUpgrades();
}

void CharacterNotAttackController::Teardown() {
    BaseCharacterController::Teardown();
    // Without Init no battle handler was added, so only the base teardown runs.
    if (!isInitialized_) return;
    if (GameManager* gm = gameManager_.get()) {
        gm->OnBattleStart.RemoveAll(this);
        gm->OnBattleEnd.RemoveAll(this);
    }
}

}  // namespace ramparion
