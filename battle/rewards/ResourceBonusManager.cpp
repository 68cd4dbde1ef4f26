/*
 * Keeps a running percentage per resource from the placed bonus characters and adds the player
 * skill's share at each read. The constructor and the equip events both feed OnCharacterEquip,
 * which raises the totals and records under the unit's instance id what it raised.
 * OnCharacterTakeOff subtracts that record and erases it, so the same unit can count again when it
 * is put back.
 */
#include "battle/rewards/ResourceBonusManager.h"

#include <algorithm>

#include "battle/BaseCharacterController.h"
#include "battle/IBattlePlayerState.h"
#include "battle/boosts/CharacterManagerEvents.h"
#include "battle/rewards/IResourceBonusSkill.h"
#include "battle/skills/SkillManagerModule.h"

namespace ramparion {

const std::vector<int32_t>& ResourceBonusManager::bonusableCharacters() {
    // Jack, Jill, LifeLake, Trophy.
    static const std::vector<int32_t> ids{19, 20, 32, 33};
    return ids;
}

ResourceBonusManager::ResourceBonusManager(const std::vector<Roster>& rosters) {
    for (const Roster& roster : rosters)
        for (BaseCharacterController* character : roster.placed) OnCharacterEquip(character);
    // The handlers capture this, so the object must stay at one address while they are subscribed.
    for (const Roster& roster : rosters) {
        if (!roster.manager) continue;
        subscriptions_.push_back(roster.manager->OnCharacterEquip.Subscribe(
            [this](BaseCharacterController* c, int32_t) { OnCharacterEquip(c); }));
        subscriptions_.push_back(roster.manager->OnCharacterTakeOff.Subscribe(
            [this](BaseCharacterController* c, int32_t) { OnCharacterTakeOff(c); }));
    }
}

float ResourceBonusManager::Gold() const {
    // at() finds its key because both resources are entered at construction and no code erases
    // them.
    return IBattlePlayerState::Current().PlayerSkillValue("BonusGold") + skillBonuses_.at(kGold);
}

float ResourceBonusManager::EXP() const {
    return IBattlePlayerState::Current().PlayerSkillValue("BonusEXP") + skillBonuses_.at(kEXP);
}

void ResourceBonusManager::OnCharacterEquip(BaseCharacterController* character) {
    if (!character) return;
    const auto& ids = bonusableCharacters();
    if (std::find(ids.begin(), ids.end(), character->CharacterId) == ids.end()) return;
    SkillManagerModule* skills = character->SkillManagerModule();
    // Leaving before the record is made lets a later equip event still count this unit.
    if (!skills) return;
    // A unit counted already (placed before this manager, then reported again) counts once.
    auto [entry, fresh] = added_.try_emplace(character->GetInstanceID());
    if (!fresh) return;
    std::map<std::string, float>& added = entry->second;
    for (const auto& skill : skills->UnlockedSkills()) {
        const auto* bonusSkill = dynamic_cast<const IResourceBonusSkill*>(skill.get());
        if (!bonusSkill) continue;
        for (const ResourceBonus& bonus : bonusSkill->ResourceBonuses()) {
            auto it = skillBonuses_.find(bonus.Resource);
            // Only the resources entered at construction are summed; a bonus on another one is
            // neither added nor recorded.
            if (it == skillBonuses_.end()) continue;
            it->second += bonus.Amount;
            // Skills on the same resource add up: 5 and 10 leave a record of 15, which the
            // take-off subtracts.
            added[bonus.Resource] += bonus.Amount;
        }
    }
}

void ResourceBonusManager::OnCharacterTakeOff(BaseCharacterController* character) {
    if (!character) return;
    auto it = added_.find(character->GetInstanceID());
    if (it == added_.end()) return;
    for (const auto& [resource, amount] : it->second) skillBonuses_[resource] -= amount;
    added_.erase(it);
}

}  // namespace ramparion
