/*
 * Builds a unit's skill list, routes casts to it by activation type, and applies and withdraws its
 * passives. ReloadUnlockedSkills or InheritSkills fills unlockedSkills, and the cast and query
 * methods search that list in order. Passive upgrades and boosts are recorded as they are applied,
 * so the matching Remove methods undo exactly those, newest first. Reloading or destroying the
 * skills leaves these records alone, so passives have to be withdrawn through the Remove methods.
 */
#include "battle/skills/SkillManagerModule.h"

#include <stdexcept>

#include "battle/BaseCharacterController.h"
#include "battle/GameAccessVariable.h"
#include "battle/GameManager.h"
#include "battle/IBattlePlayerState.h"
#include "battle/skills/BasePassiveAttributeBoostSkill.h"
#include "battle/skills/BasePassiveWeaponUpgradeSkill.h"
#include "battle/skills/IAimedSkill.h"
#include "battle/skills/SkillFactory.h"

namespace ramparion {

namespace {

using AT = Define::SkillActivateType;
using AST = Define::SkillActivateSubType;

IPassiveAttributeBoostRegistry& Registry() {
    GameManager* gm = GameAccessVariable::Instance().GameManager.get();
    if (!gm || !gm->PassiveAttributeBoostRegistry())
        throw std::logic_error("The battlefield has no passive boost registry");
    return *gm->PassiveAttributeBoostRegistry();
}

}  // namespace

SkillManagerModule::SkillManagerModule(BaseCharacterController* owner) : owner(owner) {}

void SkillManagerModule::ReloadUnlockedSkills() {
    // Runs before the checks below, so a unit that fails one of them ends with no skills rather
    // than the old ones.
    Destroy();
    BaseCharacterController* self = owner.get();
    if (!self) return;
    // Castle archers, the castle and summoned units have no skill rows.
    if (self->CharacterId < 1 || self->CharacterId > 33) return;
    std::optional<std::vector<int32_t>> stored =
        IBattlePlayerState::Current().CharacterSkills(self->CharacterId);
    if (!stored) return;
    for (int32_t id : *stored) {
        const SkillFactory::Entry* entry = SkillFactory::Find(self->CharacterId, id);
        if (!entry) continue;
        if (entry->IsAddon()) {
            // FindSkill sees only skills built so far, so the stored list must name a base before
            // its add-on: for character 4, id 20 joins skill 19 only if 19 comes first.
            BaseSkillController* base = FindSkill(entry->addonOf);
            if (!base) continue;
            base->Addons.push_back(static_cast<Define::CharacterSkill>(id));
            if (entry->addonMakesOnStartActive) base->ChangeActivateType(AT::OnStartActive);
        } else if (entry->build) {
            // The builder must return a skill, as the later loops use the entries without a null
            // check.
            unlockedSkills.push_back(entry->build(*self, static_cast<Define::CharacterSkill>(id)));
        }
    }
}

void SkillManagerModule::InheritSkills(
    const std::vector<BaseSkillControllerPtr>& summonerUnlockedSkills) {
    unlockedSkills.clear();
    for (const BaseSkillControllerPtr& skill : summonerUnlockedSkills) {
        if (!skill || !skill->CanBeInherited()) continue;
        BaseSkillControllerPtr copy = skill->Clone();
        // Only the copy changes hands; the summoner keeps its own skill and list.
        copy->ChangeOwner(owner.get());
        unlockedSkills.push_back(std::move(copy));
    }
}

BaseSkillController* SkillManagerModule::FindSkill(Define::CharacterSkill skillId) const {
    for (const BaseSkillControllerPtr& s : unlockedSkills)
        if (s->SkillId == skillId) return s.get();
    return nullptr;
}

// The first match in list order wins, so of two skills with one type the second is not reached
// through here.
BaseSkillController* SkillManagerModule::FirstOfType(Define::SkillActivateType type) const {
    for (const BaseSkillControllerPtr& s : unlockedSkills)
        if (s->ActivateType == type) return s.get();
    return nullptr;
}

void SkillManagerModule::CastActiveDirectSkill() {
    for (const BaseSkillControllerPtr& s : unlockedSkills) {
        if (s->ActivateType == AT::Active && s->ActivateSubType == AST::Direct) {
            // Use may rebuild unlockedSkills and leave s dangling; keep holds the skill alive
            // until it returns.
            BaseSkillControllerPtr keep = s;
            keep->Use();
            return;
        }
    }
}

void SkillManagerModule::CastActiveSelectedPositionSkill(engine::Vector3 position) {
    for (const BaseSkillControllerPtr& s : unlockedSkills) {
        if (s->ActivateType == AT::Active &&
            (s->ActivateSubType == AST::Circle || s->ActivateSubType == AST::Line)) {
            BaseSkillControllerPtr keep = s;
            // The position goes in before Use so the cast can read it; a skill that is not an
            // IAimedSkill is still used, without it.
            if (auto* aimed = dynamic_cast<IAimedSkill*>(keep.get()))
                aimed->SetTargetPosition(position);
            keep->Use();
            return;
        }
    }
}

void SkillManagerModule::CastAutoActiveSkill() {
    if (BaseSkillController* s = FirstOfType(AT::AutoActive)) s->Use();
}

void SkillManagerModule::CastHalfActiveSkills() {
    // Collected on the first call and reused until Destroy clears it; while it is empty, each call
    // searches again.
    if (halfActiveSkills.empty())
        for (const BaseSkillControllerPtr& s : unlockedSkills)
            if (s->ActivateType == AT::HalfActive) halfActiveSkills.push_back(s);
    // A copy: a cast may rebuild the lists.
    std::vector<BaseSkillControllerPtr> skills = halfActiveSkills;
    // Tested one by one inside the loop, so an earlier cast can affect whether a later skill may
    // fire.
    for (const BaseSkillControllerPtr& s : skills)
        if (s->CanCastNow()) s->Use();
}

void SkillManagerModule::CastOnStartActiveSkill() {
    if (BaseSkillController* s = FirstOfType(AT::OnStartActive)) s->Use();
}

bool SkillManagerModule::HaveOnStartActiveSkill() const {
    return FirstOfType(AT::OnStartActive) != nullptr;
}

bool SkillManagerModule::CanCastSkillNow(Define::SkillActivateType type) {
    BaseSkillController* s = FirstOfType(type);
    return s && s->CanCastNow();
}

bool SkillManagerModule::ShouldRandomlyWaitNow(Define::SkillActivateType type) {
    BaseSkillController* s = FirstOfType(type);
    return s && s->ShouldRandomlyWaitNow();
}

engine::Vector3 SkillManagerModule::GetPositionForCastSkill(Define::SkillActivateType type) {
    BaseSkillController* s = FirstOfType(type);
    if (!s) throw std::runtime_error("Cannot get position for cast skill");
    return s->GetPositionForCastSkill();
}

void SkillManagerModule::ApplyPassiveWeaponUpgrades() {
    std::vector<BaseSkillControllerPtr> skills = unlockedSkills;
    for (const BaseSkillControllerPtr& s : skills) {
        auto* skill = dynamic_cast<BasePassiveWeaponUpgradeSkill*>(s.get());
        if (!skill) continue;
        PassiveWeaponUpgradePtr upgrade = skill->GeneratePassiveWeaponUpgrade();
        for (BaseCharacterController* target : skill->FindTargets()) {
            // The generated upgrade is only the pattern: three targets get three copies, each
            // bound to its own target for the later removal.
            PassiveWeaponUpgradePtr copy = upgrade->ClonePassive();
            copy->SetTarget(target);
            copy->Apply();
            appliedPassiveWeaponUpgrades.push_back(std::move(copy));
        }
    }
}

void SkillManagerModule::RemovePassiveWeaponUpgrades() {
    // Last in, first out: each upgrade restores what the one before it left.
    for (size_t i = appliedPassiveWeaponUpgrades.size(); i-- > 0;)
        appliedPassiveWeaponUpgrades[i]->Remove();
    appliedPassiveWeaponUpgrades.clear();
}

void SkillManagerModule::ApplySkillPassiveAttributeBoosts() {
    std::vector<BaseSkillControllerPtr> skills = unlockedSkills;
    for (const BaseSkillControllerPtr& s : skills) {
        auto* skill = dynamic_cast<BasePassiveAttributeBoostSkill*>(s.get());
        if (!skill) continue;
        std::vector<PassiveAttributeBoostPtr> boosts = skill->GeneratePassiveAttributeBoosts();
        std::vector<PassiveAttributeBoostTopic> topics = skill->FindTargetTopics();
        for (const PassiveAttributeBoostTopic& topic : topics) {
            for (const PassiveAttributeBoostPtr& boost : boosts) {
                // Every topic gets every boost: 2 topics and 3 boosts make 6 entries. The boost
                // object is shared between them, and the recorded pair is what the removal later
                // passes back.
                Registry().Apply(topic, boost);
                appliedPassiveAttributeBoosts.emplace_back(topic, boost);
            }
        }
    }
}

void SkillManagerModule::RemoveSkillPassiveAttributeBoosts() {
    // Leaves before Registry(), which throws without a battlefield registry, so a unit with
    // nothing applied needs no battlefield here.
    if (appliedPassiveAttributeBoosts.empty()) return;
    IPassiveAttributeBoostRegistry& registry = Registry();
    for (size_t i = appliedPassiveAttributeBoosts.size(); i-- > 0;) {
        const auto& [topic, boost] = appliedPassiveAttributeBoosts[i];
        registry.Remove(topic, boost);
    }
    appliedPassiveAttributeBoosts.clear();
}

void SkillManagerModule::Destroy() {
    for (const BaseSkillControllerPtr& s : unlockedSkills) s->Destroy();
    unlockedSkills.clear();
    for (const BaseSkillControllerPtr& s : halfActiveSkills) s->Destroy();
    // Emptied so that the next CastHalfActiveSkills collects from the new skill list.
    halfActiveSkills.clear();
}

}  // namespace ramparion
