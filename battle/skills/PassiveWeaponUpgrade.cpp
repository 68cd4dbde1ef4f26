/*
 * Runs the upgrade directly on the target, and does nothing either way when there is no target.
 */
#include "battle/skills/PassiveWeaponUpgrade.h"

#include "battle/BaseCharacterController.h"

namespace ramparion {

void PassiveWeaponUpgrade::Apply() {
    if (BaseCharacterController* t = Target.get()) TheUpgrade->Apply(*t);
}

void PassiveWeaponUpgrade::Remove() {
    if (BaseCharacterController* t = Target.get()) TheUpgrade->Remove(*t);
}

}  // namespace ramparion
