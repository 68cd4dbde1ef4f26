/*
 * Keeps a unit's effects listed, applied and announced in step. AddEffect lists and applies an
 * effect before its event fires. Both sweeps end in RemoveEffect, which unlists before it undoes
 * and announces, so listeners find the list already changed.
 */
#include "battle/skills/SkillEffectManager.h"

#include <algorithm>
#include <utility>

namespace ramparion {

void SkillEffectManager::AddEffect(const BaseSkillEffectPtr& effect, bool canStack) {
    if (!effect) return;
    if (!canStack) {
        const std::string key = effect->Key();
        for (BaseSkillEffectPtr& held : managedEffects_) {
            if (held->Key() == key) {
                // The old effect is held in replaced so that it outlives its slot during TakeOver.
                BaseSkillEffectPtr replaced = std::exchange(held, effect);
                effect->TakeOver(*replaced);
                return;
            }
        }
    }
    managedEffects_.push_back(effect);
    effect->Apply();
    OnSkillEffectAdded.Invoke(effect);
}

void SkillEffectManager::RemoveEffect(const BaseSkillEffectPtr& effect) {
    // Held by value: the caller's reference may point into the list.
    BaseSkillEffectPtr keep = effect;
    auto it = std::find(managedEffects_.begin(), managedEffects_.end(), keep);
    if (it != managedEffects_.end()) managedEffects_.erase(it);
    keep->Remove();
    OnSkillEffectRemoved.Invoke(keep);
}

void SkillEffectManager::ManageEffects() {
    for (size_t i = managedEffects_.size(); i-- > 0;) {
        // Remove or a listener may shrink the list further, so the index is checked again; walking
        // backwards, erasing slot 3 leaves slots 0 to 2 unmoved.
        if (i >= managedEffects_.size()) continue;
        if (managedEffects_[i]->IsExpired()) RemoveEffect(managedEffects_[i]);
    }
}

void SkillEffectManager::RemoveEffects() {
    for (size_t i = managedEffects_.size(); i-- > 0;) {
        if (i >= managedEffects_.size()) continue;
        RemoveEffect(managedEffects_[i]);
    }
}

}  // namespace ramparion
