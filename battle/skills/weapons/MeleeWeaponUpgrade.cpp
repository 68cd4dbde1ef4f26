/*
 * Swaps a walking fighter's melee weapon for one built by kind. Apply remembers the weapon it
 * finds in prevWeapon and Remove puts it back, so upgrades stacked on one unit have to come off in
 * reverse order. With weapon W, upgrade A saves W and B then saves A's weapon; removing B and then
 * A ends at W again.
 */
#include "battle/skills/weapons/MeleeWeaponUpgrade.h"

#include <stdexcept>
#include <string>

#include "battle/attack/AoEOnChanceMeleeWeapon.h"
#include "battle/attack/GoldStealMeleeWeapon.h"
#include "battle/attack/HPStealMeleeWeapon.h"
#include "battle/attack/SkillMeleeWeapon.h"
#include "battle/characters/CharacterCanMoveController.h"

namespace ramparion {

namespace {

// Null for a unit that does not walk or has no attack module.
MeleeAttackModule* MeleeModuleOf(BaseCharacterController& target) {
    auto* walker = dynamic_cast<CharacterCanMoveController*>(&target);
    return walker ? walker->attackModule() : nullptr;
}

}  // namespace

MeleeWeaponUpgrade::MeleeWeaponUpgrade(std::string key, SkillMetas metas,
                                       Define::MeleeWeapon weapon)
    : WeaponUpgrade(std::move(key), std::move(metas)), MeleeWeapon(weapon) {}

void MeleeWeaponUpgrade::Apply(BaseCharacterController& target) {
    MeleeAttackModule* module = MeleeModuleOf(target);
    if (!module) return;
    // Built before anything is changed, because an unsupported kind throws; prevWeapon and the
    // module are then still as they were.
    BaseMeleeWeaponPtr weapon = CreateMeleeWeapon(target);
    prevWeapon = module->Weapon;
    module->SwitchWeapon(std::move(weapon));
}

void MeleeWeaponUpgrade::Remove(BaseCharacterController& target) {
    MeleeAttackModule* module = MeleeModuleOf(target);
    if (!module) return;
    module->SwitchWeapon(prevWeapon);
    prevWeapon = nullptr;
}

WeaponUpgradePtr MeleeWeaponUpgrade::Clone() const {
    return std::make_shared<MeleeWeaponUpgrade>(Key, Metas, MeleeWeapon);
}

BaseMeleeWeaponPtr MeleeWeaponUpgrade::CreateMeleeWeapon(BaseCharacterController& owner) const {
    // The weapon gets a shared pointer to the owner's stats, not a snapshot, and can only read
    // them through it.
    std::shared_ptr<const StatsModule> stats = owner.SharedStatsModule();
    switch (MeleeWeapon) {
        case Define::MeleeWeapon::HPStealMeleeWeapon:
            return std::make_shared<HPStealMeleeWeapon>(stats, owner.Elemental, Metas);
        case Define::MeleeWeapon::AoEOnChanceMeleeWeapon:
            return std::make_shared<AoEOnChanceMeleeWeapon>(stats, owner.Elemental, Metas);
        case Define::MeleeWeapon::SkillMeleeWeapon:
            return std::make_shared<SkillMeleeWeapon>(stats, owner.Elemental, Metas);
        case Define::MeleeWeapon::GoldStealMeleeWeapon:
            return std::make_shared<GoldStealMeleeWeapon>(stats, owner.Elemental, Metas);
        // None, which MeleeWeaponUpgradeSkill names by default, also ends here, so a skill class
        // that does not override MeleeWeapon() throws once its upgrade is applied to a walker with
        // an attack module.
        default:
            break;
    }
    throw std::invalid_argument("No skill melee weapon of kind " +
                                std::to_string(static_cast<int>(MeleeWeapon)));
}

}  // namespace ramparion
