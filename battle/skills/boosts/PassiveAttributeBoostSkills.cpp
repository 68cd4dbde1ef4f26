/*
 * Works out which topics a passive boost is registered under. Most skills go through
 * CharacterIdTopics, which turns a row of a fixed table into ByCharacterId topics; BaseExciteU
 * asks for the places near its owner and returns ByPlace topics. As places say nothing about who
 * stands there, it filters heroes through the exclusion list of each boost instead.
 */
#include "battle/skills/boosts/PassiveAttributeBoostSkills.h"

#include <map>

#include "battle/BaseCharacterController.h"
#include "state/records/Placeholder.h"

namespace ramparion {

namespace {

struct TargetRule {
    // Topic identities in this order; none stands for the owner's own id.
    std::vector<int32_t> characterIds;
    // Leaves out an id equal to the owner's.
    bool exceptOwner;
};

const std::map<PassiveBoostTarget, TargetRule>& Rules() {
    using T = PassiveBoostTarget;
    // Built once, on the first call, and only read afterwards.
    static const std::map<PassiveBoostTarget, TargetRule> rules = {
        {T::Self, {{}, false}},
        {T::Castle, {{35}, false}},
        {T::GuardianAura, {{9, 10, 11}, true}},
        {T::ArcherBoost, {{1, 2, 3}, true}},
        {T::MageLink, {{4, 5, 6}, true}},
        {T::Mechanician, {{7, 25}, true}},
        {T::OneKill, {{17, 18}, true}},
        {T::SwearFusion, {{13, 14}, true}},
        {T::DelicateTower, {{27, 28, 29, 31}, false}},
        {T::SkullTower, {{27, 28, 29, 31}, false}},
        {T::ElvesPointed, {{34}, false}},
        {T::FieldMastery, {{9, 11, 10, 12, 15, 31}, true}},
        {T::SpearLeadership, {{9, 11, 10, 12, 15, 31}, true}},
        {T::TrustyHammer, {{1, 2, 3, 4, 6, 5, 7, 8, 13, 14, 16, 17, 18, 19, 20}, true}},
    };
    return rules;
}

}  // namespace

std::vector<PassiveAttributeBoostTopic> CharacterIdTopics(PassiveBoostTarget target,
                                                          const BaseCharacterController* owner) {
    std::vector<PassiveAttributeBoostTopic> topics;
    // A target without a row makes at() throw std::out_of_range.
    const TargetRule& rule = Rules().at(target);
    // An empty id list is settled here, before exceptOwner is looked at; without an owner it
    // yields no topics.
    if (rule.characterIds.empty()) {
        if (owner) topics.emplace_back(TopicCategory::ByCharacterId, owner->CharacterId);
        return topics;
    }
    for (int32_t id : rule.characterIds) {
        // For GuardianAura and an owner with id 10, the row 9, 10, 11 gives topics 9 and 11.
        // Without an owner the whole row is kept.
        if (rule.exceptOwner && owner && id == owner->CharacterId) continue;
        topics.emplace_back(TopicCategory::ByCharacterId, id);
    }
    return topics;
}

std::vector<PassiveAttributeBoostPtr> BaseExciteU::GeneratePassiveAttributeBoosts() const {
    std::vector<PassiveAttributeBoostPtr> boosts =
        BasePassiveAttributeBoostSkill::GeneratePassiveAttributeBoosts();
    // Appends to the exclusions a boost already has, so those from the base class stay in force.
    for (const PassiveAttributeBoostPtr& boost : boosts)
        boost->ExcludedCharacterIds.insert(boost->ExcludedCharacterIds.end(), summonerIds.begin(),
                                           summonerIds.end());
    return boosts;
}

std::vector<PassiveAttributeBoostTopic> BaseExciteU::FindTargetTopics() const {
    std::vector<PassiveAttributeBoostTopic> topics;
    const BaseCharacterController* owner = Owner.get();
    // Without an owner there is no place to search around.
    if (!owner) return topics;
    for (int32_t place :
         GameData::Placeholder::FindNearbyHeroPlaces(owner->Place, ByRow(), ByColumn()))
        topics.emplace_back(TopicCategory::ByPlace, place);
    return topics;
}

}  // namespace ramparion
