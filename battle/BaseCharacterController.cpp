#include "battle/BaseCharacterController.h"

#include <fmt/format.h>

namespace ramparion {

void BaseCharacterController::Init(int32_t characterId, Define::CharacterType characterType,
                                   Define::Elemental elemental) {
    CharacterId = characterId;
    CharacterType = characterType;
    Elemental = elemental;
    animator_ = GetComponent<engine::Animator>();
}

void BaseCharacterController::Teardown() {
    if (skillManagerModule_) skillManagerModule_->Destroy();
}

void BaseCharacterController::BuildAttackerBoosters() {
    SetPassiveAttributeBooster(std::make_unique<ramparion::PassiveAttributeBooster>(
        *statsModule_, skillManagerModule_.get()));
    SetEffectAttributeBooster(std::make_unique<ramparion::EffectAttributeBooster>(*statsModule_));
    SetPassiveWeaponUpgrader(std::make_unique<WeaponUpgrader>(this));
    SetEffectWeaponUpgrader(std::make_unique<WeaponUpgrader>(this));
    SetSkillEffectManager(std::make_unique<ramparion::SkillEffectManager>(
        effectAttributeBooster_.get(), effectWeaponUpgrader_.get()));
}

void BaseCharacterController::OnDestroy() {
    Teardown();
}

void BaseCharacterController::ClearSkillEffects() {
    if (skillEffectManager_) skillEffectManager_->RemoveEffects();
    if (statsModule_) statsModule_->ResetEffectBoostStats();
}

void BaseCharacterController::ApplyPassiveWeaponUpgrades() {
    if (skillManagerModule_) skillManagerModule_->ApplyPassiveWeaponUpgrades();
}

void BaseCharacterController::RemovePassiveWeaponUpgrades() {
    if (skillManagerModule_) skillManagerModule_->RemovePassiveWeaponUpgrades();
}

void BaseCharacterController::CastOnStartActiveSkill() {
    if (skillManagerModule_) skillManagerModule_->CastOnStartActiveSkill();
}

std::string BaseCharacterController::CharacterInstanceId() const {
    if (CharacterId == 34) return fmt::format("{0}:{1}", CharacterId, Place);
    return fmt::format("{0}", CharacterId);
}

bool BaseCharacterController::IsSummoner() const {
    switch (CharacterId) {
        case 9:
        case 10:
        case 11:
        case 12:
        case 15:
        case 31:
            return true;
        default:
            return false;
    }
}

}  // namespace ramparion
