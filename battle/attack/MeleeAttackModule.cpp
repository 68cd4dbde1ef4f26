/*
 * Builds a melee unit's first weapon from its owner's stats and element, then passes each attack
 * on to whichever weapon is set at that moment.
 */
#include "battle/attack/MeleeAttackModule.h"

#include <stdexcept>

#include "battle/BaseCharacterController.h"
#include "battle/attack/PrimaryMeleeWeapon.h"

namespace ramparion {

MeleeAttackModule::MeleeAttackModule(engine::GameObject* selfGoj)
    : SingleEnemyAttackModule(selfGoj) {
    BaseCharacterController* owner = Owner();
    // An object without stats fails here, at construction, and not at its first blow.
    if (!owner || !owner->SharedStatsModule())
        throw std::runtime_error("MeleeAttackModule needs a unit with stats on " +
                                 (selfGoj ? selfGoj->name() : std::string("no object")));
    Weapon = std::make_shared<PrimaryMeleeWeapon>(owner->SharedStatsModule(), owner->Elemental,
                                                  WeaponMetas);
}

void MeleeAttackModule::Attack() {
    // A cleared or destroyed target, or no weapon, makes the attack do nothing.
    if (BaseCharacterController* enemy = Enemy.get(); enemy && Weapon) Weapon->Attack(*enemy);
}

}  // namespace ramparion
