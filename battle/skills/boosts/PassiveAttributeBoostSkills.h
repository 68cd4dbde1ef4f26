/*
 * Binds each passive skill class to its targets at compile time. CharacterIdPassiveBoost hands its
 * template argument and the current owner to CharacterIdTopics, so the topics are worked out
 * afresh on each call. FixedIdSkill wrapped around it supplies the skill id; aliases without that
 * wrapper, such as ArcherBoost, still take the id as a constructor argument. BaseExciteU goes by
 * places instead, and its subclasses steer the search through two virtual switches.
 */
#pragma once
// The passive boost skills: never cast, their boosts are registered under the topics of their
// targets while the owner stands on a place. All but the ExciteU pair target character ids, and
// which ids is one row of the table in PassiveAttributeBoostSkills.cpp; the named classes only
// pick their row, and most of them also fix their skill id.
#include <cstdint>
#include <vector>

#include "battle/skills/BasePassiveAttributeBoostSkill.h"
#include "battle/skills/boosts/FixedIdSkill.h"

namespace ramparion {

// Keys of the rule table. A new enumerator needs a row there too, otherwise looking up its topics
// throws.
enum class PassiveBoostTarget : int32_t {
    // Has an empty id list in its row, so the id is read from the owner at the time of the call.
    Self,
    // Resolves to the single id 35, whoever the owner is.
    Castle,
    // Shared by KnightAura, SpearAura and KarateAura. Since the row leaves out the owner's own id,
    // the same row gives different topics: an owner with id 9 gets 10 and 11, one with id 11 gets
    // 9 and 10.
    GuardianAura,
    ArcherBoost,
    MageLink,
    // Ids 7 and 25 without the owner's own, so an owner with id 7 reaches only 25.
    Mechanician,
    OneKill,
    SwearFusion,
    // This row does not leave out the owner: ids 27, 28, 29 and 31 are returned for any owner.
    DelicateTower,
    // Has the same ids as DelicateTower but a row of its own, so a change to one does not reach
    // the other.
    SkullTower,
    ElvesPointed,
    // The five ids of BaseExciteU::summonerIds plus 31, less the owner's own; SpearLeadership has
    // an equal but separate row.
    FieldMastery,
    SpearLeadership,
    // The longest row, with fifteen ids. From 1 to 20 it omits 9 to 12 and 15, the same ids that
    // BaseExciteU lists as summoners.
    TrustyHammer,
};

// The ByCharacterId topics of a rule for that owner, in the rule's order.
std::vector<PassiveAttributeBoostTopic> CharacterIdTopics(PassiveBoostTarget target,
                                                          const BaseCharacterController* owner);

// The target is a template argument, not a field, so each row yields a type of its own that
// FixedIdSkill can take as its base.
template <PassiveBoostTarget Target>
class CharacterIdPassiveBoost : public BasePassiveAttributeBoostSkill {
  public:
    using BasePassiveAttributeBoostSkill::BasePassiveAttributeBoostSkill;
    std::vector<PassiveAttributeBoostTopic> FindTargetTopics() const override {
        // The owner may be null here: Self then gives no topics, and the other targets give their
        // full row.
        return CharacterIdTopics(Target, Owner.get());
    }
};

using SelfPassiveBoost = CharacterIdPassiveBoost<PassiveBoostTarget::Self>;
using CastlePassiveBoost = CharacterIdPassiveBoost<PassiveBoostTarget::Castle>;
using GuardianAura = CharacterIdPassiveBoost<PassiveBoostTarget::GuardianAura>;
using ArcherBoost = CharacterIdPassiveBoost<PassiveBoostTarget::ArcherBoost>;
using MageLink = CharacterIdPassiveBoost<PassiveBoostTarget::MageLink>;
using Mechanician = CharacterIdPassiveBoost<PassiveBoostTarget::Mechanician>;
using OneKill = CharacterIdPassiveBoost<PassiveBoostTarget::OneKill>;
using SwearFusion = CharacterIdPassiveBoost<PassiveBoostTarget::SwearFusion>;

using DelicateTower = FixedIdSkill<CharacterIdPassiveBoost<PassiveBoostTarget::DelicateTower>,
                                   Define::CharacterSkill::Builder_DelicateTower_46>;
using SkullTower = FixedIdSkill<CharacterIdPassiveBoost<PassiveBoostTarget::SkullTower>,
                                Define::CharacterSkill::Builder_SkullTower_49>;
using ElvesPointed = FixedIdSkill<CharacterIdPassiveBoost<PassiveBoostTarget::ElvesPointed>,
                                  Define::CharacterSkill::BowieElf_ElvesPointed_14>;
using FieldMastery = FixedIdSkill<CharacterIdPassiveBoost<PassiveBoostTarget::FieldMastery>,
                                  Define::CharacterSkill::Matthew_FieldMastery_101>;
using SpearLeadership = FixedIdSkill<CharacterIdPassiveBoost<PassiveBoostTarget::SpearLeadership>,
                                     Define::CharacterSkill::Hazel_SpearLeadership_108>;
using TrustyHammer = FixedIdSkill<CharacterIdPassiveBoost<PassiveBoostTarget::TrustyHammer>,
                                  Define::CharacterSkill::Paladin_TrustyHammer_106>;

using CrazyBow = FixedIdSkill<SelfPassiveBoost, Define::CharacterSkill::Archer_CrazyBow_2>;
using BossHunter = FixedIdSkill<SelfPassiveBoost, Define::CharacterSkill::Archer_BossHunter_4>;
using FirePower = FixedIdSkill<SelfPassiveBoost, Define::CharacterSkill::FireMage_FirePower_31>;
using FireAttack = FixedIdSkill<SelfPassiveBoost, Define::CharacterSkill::Robotic_FireAttack_40>;
using TrueKnight = FixedIdSkill<SelfPassiveBoost, Define::CharacterSkill::Knight_TrueKnight_52>;
using ThunderKnight =
    FixedIdSkill<SelfPassiveBoost, Define::CharacterSkill::Knight_ThunderKnight_54>;
using SpeedyStab = FixedIdSkill<SelfPassiveBoost, Define::CharacterSkill::Spearman_SpeedyStab_58>;
using SpearPower = FixedIdSkill<SelfPassiveBoost, Define::CharacterSkill::Spearman_SpearPower_60>;
using KarateDachi =
    FixedIdSkill<SelfPassiveBoost, Define::CharacterSkill::Karatekan_KarateDachi_62>;
using BigMan = FixedIdSkill<SelfPassiveBoost, Define::CharacterSkill::LittleMan_BigMan_81>;
using ThickSkin = FixedIdSkill<SelfPassiveBoost, Define::CharacterSkill::Vikiner_ThickSkin_112>;
using BigCrossBow =
    FixedIdSkill<SelfPassiveBoost, Define::CharacterSkill::Crossbow_BigCrossbow_114>;
using FrostSpeed =
    FixedIdSkill<SelfPassiveBoost, Define::CharacterSkill::FrozenTower_FrostSpeed_116>;
using PowerOfCannon =
    FixedIdSkill<SelfPassiveBoost, Define::CharacterSkill::Cannon_PowerOfCannon_118>;
using MilitiaA = FixedIdSkill<SelfPassiveBoost, Define::CharacterSkill::Barrack_MilitiaA_121>;

using SturdyCastle =
    FixedIdSkill<CastlePassiveBoost, Define::CharacterSkill::Builder_SturdyCastle_45>;
using SteelCastle = FixedIdSkill<CastlePassiveBoost, Define::CharacterSkill::Fairy_SteelCastle_68>;

using KnightAura = FixedIdSkill<GuardianAura, Define::CharacterSkill::Knight_KnightAura_51>;
using SpearAura = FixedIdSkill<GuardianAura, Define::CharacterSkill::Spearman_SpearAura_57>;
using KarateAura = FixedIdSkill<GuardianAura, Define::CharacterSkill::Karatekan_KarateAura_63>;

// Boosts the heroes on the places next to the owner's (left and right in its row, or the same
// column of the other row), except summoner heroes, which never receive them.
class BaseExciteU : public BasePassiveAttributeBoostSkill {
  public:
    using BasePassiveAttributeBoostSkill::BasePassiveAttributeBoostSkill;

    // Takes the base class's boosts and adds summonerIds to the exclusions of each.
    std::vector<PassiveAttributeBoostPtr> GeneratePassiveAttributeBoosts() const override;
    // Returns place topics, so a boost follows the place and not a particular hero.
    std::vector<PassiveAttributeBoostTopic> FindTargetTopics() const override;
    // Passed with ByColumn() to the search for nearby places. The defaults search the row only.
    virtual bool ByRow() const { return true; }
    virtual bool ByColumn() const { return false; }

  protected:
    // Character ids kept from receiving the boost even when they stand on a targeted place. Being
    // protected, the list can be changed by a subclass for its own boosts.
    std::vector<int32_t> summonerIds = {9, 11, 10, 12, 15};
};

// Keeps both defaults, so it reaches the neighbours in the owner's row.
class ExciteU : public FixedIdSkill<BaseExciteU, Define::CharacterSkill::Cheerme_ExciteU_87> {
  public:
    using FixedIdSkill::FixedIdSkill;
};

// Reaches the place in the same column instead of the row neighbours. Both switches have to be
// overridden: turning on ByColumn() alone would leave the row search on as well.
class ExciteUPlus
    : public FixedIdSkill<BaseExciteU, Define::CharacterSkill::Cheerme_ExciteUPlus_89> {
  public:
    using FixedIdSkill::FixedIdSkill;
    bool ByRow() const override { return false; }
    bool ByColumn() const override { return true; }
};

}  // namespace ramparion
