/*
 * Keeps a list of key and upgrade pairs in step with the unit. Apply first clears the key through
 * Remove, so a replacement moves to the back of the order that Refresh walks. With the unit gone,
 * Remove still drops the entry, while Refresh does nothing.
 */
#include "battle/skills/WeaponUpgrader.h"

#include <algorithm>

#include "battle/BaseCharacterController.h"

namespace ramparion {

WeaponUpgrader::WeaponUpgrader(BaseCharacterController* target) : target(target) {}

void WeaponUpgrader::Apply(const WeaponUpgradePtr& upgrade) {
    if (!upgrade) return;
    Remove(upgrade->Key);
    BaseCharacterController* t = target.get();
    if (!t) return;
    upgrade->Apply(*t);
    appliedUpgrades_.emplace_back(upgrade->Key, upgrade);
}

void WeaponUpgrader::Remove(const std::string& key) {
    auto it = std::find_if(appliedUpgrades_.begin(), appliedUpgrades_.end(),
                           [&](const auto& entry) { return entry.first == key; });
    if (it == appliedUpgrades_.end()) return;
    // Held here because the erase drops the list's own reference, and the upgrade is still needed
    // to undo its swap.
    WeaponUpgradePtr upgrade = it->second;
    appliedUpgrades_.erase(it);
    if (BaseCharacterController* t = target.get()) upgrade->Remove(*t);
}

void WeaponUpgrader::Refresh() {
    BaseCharacterController* t = target.get();
    if (!t) return;
    for (const auto& [key, upgrade] : appliedUpgrades_) {
        upgrade->Remove(*t);
        upgrade->Apply(*t);
    }
}

}  // namespace ramparion
