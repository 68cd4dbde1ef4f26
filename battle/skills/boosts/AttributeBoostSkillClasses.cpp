/*
 * Fills the skill table with entries that tie a character id and a skill id to a factory. A class
 * with one id of its own goes through AddFixed, which takes the id from the class and ignores the
 * one handed to the factory; a class shared by several ids is listed once per id through
 * SkillFactory::Of. One character can appear in several groups: character 1 has a timed boost,
 * boosts on itself and boosts on others.
 */
#include "battle/skills/boosts/AttributeBoostSkillClasses.h"

#include <memory>

#include "battle/BaseCharacterController.h"
#include "battle/skills/boosts/ElvesRIPVitality.h"
#include "battle/skills/boosts/PassiveAttributeBoostSkills.h"
#include "battle/skills/boosts/TimedAttributeBoostSkills.h"

namespace ramparion {

namespace {

using CS = Define::CharacterSkill;

// A class that fixes its own id is built from the owner alone.
template <class Skill>
void AddFixed(SkillTable& table, int32_t characterId) {
    // Skill must offer a static Id and a constructor taking just the owner pointer; a class
    // lacking either fails to compile here. The factory receives the owner by reference, so that
    // pointer is never null.
    AddSkillClass(table, characterId, Skill::Id,
                  [](BaseCharacterController& owner, Define::CharacterSkill) {
                      return std::make_shared<Skill>(&owner);
                  });
}

}  // namespace

void AddAttributeBoostSkillClasses(SkillTable& table) {
    // Timed boosts.
    AddFixed<Strafe>(table, 1);
    AddFixed<Haste>(table, 2);
    AddFixed<Brainless>(table, 13);
    AddFixed<Curse>(table, 14);
    AddFixed<CourageU>(table, 16);
    // A character id may repeat: 16 has two timed boosts here and two passive ones further down.
    AddFixed<CourageMinion>(table, 16);
    AddFixed<ColdWind>(table, 30);

    // Castle-HP skills.
    AddFixed<ElvesRIP>(table, 3);
    AddFixed<ElvesVitality>(table, 3);

    // Passive boosts on the owner itself.
    AddFixed<CrazyBow>(table, 1);
    AddFixed<BossHunter>(table, 1);
    AddFixed<FirePower>(table, 6);
    AddFixed<FireAttack>(table, 7);
    AddFixed<TrueKnight>(table, 9);
    AddFixed<ThunderKnight>(table, 9);
    AddFixed<SpeedyStab>(table, 10);
    AddFixed<SpearPower>(table, 10);
    AddFixed<KarateDachi>(table, 11);
    AddFixed<BigMan>(table, 15);
    AddFixed<ThickSkin>(table, 26);
    AddFixed<BigCrossBow>(table, 27);
    AddFixed<FrostSpeed>(table, 28);
    AddFixed<PowerOfCannon>(table, 29);
    AddFixed<MilitiaA>(table, 31);

    // Passive boosts on others.
    AddFixed<SturdyCastle>(table, 8);
    AddFixed<SteelCastle>(table, 12);
    AddFixed<KnightAura>(table, 9);
    AddFixed<SpearAura>(table, 10);
    AddFixed<KarateAura>(table, 11);
    // ArcherBoost serves four skill ids, two of them on character 1, so no single Skill::Id could
    // register it; dropping one of its lines would leave that id without its entry here.
    AddSkillClass(table, 1, CS::Archer_ArcherBoost_5, SkillFactory::Of<ArcherBoost>());
    AddSkillClass(table, 1, CS::Archer_ArcherBoost_6, SkillFactory::Of<ArcherBoost>());
    AddSkillClass(table, 2, CS::BowMaster_ArcherBoost_12, SkillFactory::Of<ArcherBoost>());
    AddSkillClass(table, 3, CS::BowieElf_ArcherBoost_18, SkillFactory::Of<ArcherBoost>());
    AddSkillClass(table, 4, CS::IceMage_MageLink_23, SkillFactory::Of<MageLink>());
    AddSkillClass(table, 5, CS::EarthMage_MageLink_29, SkillFactory::Of<MageLink>());
    AddSkillClass(table, 6, CS::FireMage_MageLink_36, SkillFactory::Of<MageLink>());
    AddSkillClass(table, 25, CS::Mekakame_Mechanician_110, SkillFactory::Of<Mechanician>());
    AddSkillClass(table, 7, CS::Robotic_Mechanician_133, SkillFactory::Of<Mechanician>());
    AddSkillClass(table, 17, CS::Ninjian_OneKill_128, SkillFactory::Of<OneKill>());
    AddSkillClass(table, 18, CS::DaggerLady_OneKill_129, SkillFactory::Of<OneKill>());
    AddSkillClass(table, 13, CS::OrcShaman_SwearFusion_126, SkillFactory::Of<SwearFusion>());
    AddSkillClass(table, 14, CS::Hallowinie_SwearFusion_127, SkillFactory::Of<SwearFusion>());
    // From here on the classes carry their own id again.
    AddFixed<DelicateTower>(table, 8);
    AddFixed<SkullTower>(table, 8);
    AddFixed<ElvesPointed>(table, 3);
    AddFixed<FieldMastery>(table, 21);
    AddFixed<SpearLeadership>(table, 24);
    AddFixed<TrustyHammer>(table, 23);
    AddFixed<ExciteU>(table, 16);
    AddFixed<ExciteUPlus>(table, 16);
}

}  // namespace ramparion
