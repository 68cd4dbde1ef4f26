// Weapon-upgrade skills on real units: the timed lightning arrows, passive bullet heads stacked
// and taken off, and melee weapons handed down to summoned units.
#include <gtest/gtest.h>

#include <functional>

#include "battle/attack/AoEOnChanceMeleeWeapon.h"
#include "battle/attack/GoldStealMeleeWeapon.h"
#include "battle/attack/HPStealMeleeWeapon.h"
#include "battle/attack/PrimaryMeleeWeapon.h"
#include "battle/attack/SkillMeleeWeapon.h"
#include "battle/skills/SkillFactory.h"
#include "battle/skills/SkillSceneSupport.h"
#include "battle/skills/weapons/BulletHeadUpgrade.h"
#include "battle/skills/weapons/LightningArrowUpgrade.h"
#include "battle/skills/weapons/MeleeWeaponUpgrade.h"
#include "battle/skills/weapons/WildFire.h"

namespace ramparion::battle_test {
namespace {

using BH = Define::BulletHead;
using CS = Define::CharacterSkill;
constexpr int32_t kBowMaster = 2;

class WeaponUpgradeSkillTest : public SkillScene {
  protected:
    static MultiEnemiesAimedBulletAttackModule& Module(CharacterNotMoveController* unit) {
        return *unit->attackModule();
    }
};

TEST_F(WeaponUpgradeSkillTest, LightningArrowSwapsTheShooterARecastExtendsItAndTheEndRestores) {
    CharacterNotMoveController* bowMaster = Shooter(kBowMaster, {8, 11});
    StartBattle();
    MultiEnemiesAimedBulletAttackModule& module = Module(bowMaster);
    // This pointer is kept so that later checks can tell a swapped shooter from one changed in
    // place.
    const BaseBulletShooterPtr primary = module.BulletShooter;
    ASSERT_EQ(primary->BulletHeadType(), BH::SkillBulletHead) << "Multiple Shoot at battle start";
    ASSERT_EQ(module.MaxEnemies, 3);

    bowMaster->SkillManagerModule()->CastActiveDirectSkill();
    const BaseBulletShooterPtr lightning = module.BulletShooter;
    // The cast puts a different shooter object into the module, so the primary keeps its Multiple
    // Shoot head while the lightning runs.
    ASSERT_NE(lightning, primary);
    EXPECT_EQ(lightning->BulletHeadType(), BH::LightningArrowHead);
    EXPECT_EQ(lightning->BulletHeadMetas().at("NearbyCount"), "3");
    EXPECT_EQ(lightning->PrfBullet()->name(), "Lightning Arrow");
    EXPECT_EQ(module.MaxEnemies, 3) << "as many arrows as the raised count";
    // The lightning arrows are entry 0 even though Multiple Shoot is already active, and the list
    // is empty again once they run out. Only the timed upgrade is found in this list; the passive
    // head has to be undone by the battle end.
    const auto* upgrade = dynamic_cast<const LightningArrowUpgrade*>(
        bowMaster->EffectWeaponUpgrader()->appliedUpgrades().at(0).second.get());
    ASSERT_NE(upgrade, nullptr);
    EXPECT_EQ(bowMaster->EffectWeaponUpgrader()->appliedUpgrades()[0].first,
              "skill:BowMaster_LightningArrow_8");

    // Recast 6 s in: the running arrows stay and last 10 s from the recast.
    app.StepSeconds(6);
    bowMaster->SkillManagerModule()->CastActiveDirectSkill();
    // The same pointer as before the recast: the running upgrade gets a new end time, and no
    // second shooter is stacked on the first.
    EXPECT_EQ(module.BulletShooter, lightning);
    // 6 + 9 = 15 s after the first cast. Without the extension the arrows would have gone at 10 s;
    // with it they are due at 6 + 10 = 16 s.
    app.StepSeconds(9);
    EXPECT_EQ(module.BulletShooter, lightning) << "15 s after the first cast";
    // This reaches 16.2 s, just past the extended end. What comes back is the primary with its
    // passive head and count of 3, not the bare weapon.
    app.StepSeconds(1.2);
    EXPECT_EQ(module.BulletShooter, primary);
    EXPECT_EQ(primary->BulletHeadType(), BH::SkillBulletHead);
    EXPECT_EQ(module.MaxEnemies, 3);
    EXPECT_TRUE(bowMaster->EffectWeaponUpgrader()->appliedUpgrades().empty());

    EndBattleNow();
    EXPECT_EQ(primary->BulletHeadType(), BH::PrimaryBulletHead);
    EXPECT_EQ(module.MaxEnemies, 1);
}

TEST_F(WeaponUpgradeSkillTest, BattleEndTakesRunningLightningOffBeforeThePassiveHeads) {
    CharacterNotMoveController* bowMaster = Shooter(kBowMaster, {8, 11});
    StartBattle();
    const BaseBulletShooterPtr primary = Module(bowMaster).BulletShooter;
    bowMaster->SkillManagerModule()->CastActiveDirectSkill();
    // One second in, the lightning has nine left, so only the battle end can take it off here.
    app.StepSeconds(1);
    EndBattleNow();
    EXPECT_EQ(Module(bowMaster).BulletShooter, primary);
    // The head is read through the pointer taken before the cast. A passive head left behind on
    // the primary would show here even though the lightning shooter had been in its place.
    EXPECT_EQ(primary->BulletHeadType(), BH::PrimaryBulletHead);
    EXPECT_TRUE(primary->BulletHeadMetas().empty());
    EXPECT_EQ(Module(bowMaster).MaxEnemies, 1);
}

TEST_F(WeaponUpgradeSkillTest, TwoPassiveHeadsAreTakenOffInReverseOrder) {
    // Multiple Shoot raises the count; Wild Fire, without a count, keeps the raised one.
    SkillFactory::Register(kBowMaster, CS::FireMage_WildFire_33, SkillFactory::Of<WildFire>());
    CharacterNotMoveController* bowMaster = Shooter(kBowMaster, {11, 33});
    StartBattle();
    MultiEnemiesAimedBulletAttackModule& module = Module(bowMaster);
    // Both passives act on one shooter: the head type and metas are Wild Fire's, while the 3 still
    // comes from Multiple Shoot.
    EXPECT_EQ(module.BulletShooter->BulletHeadType(), BH::AoEOnHitBulletHead);
    EXPECT_EQ(module.BulletShooter->BulletHeadMetas().at("SkillId"), "FireMage_WildFire_33");
    EXPECT_EQ(module.MaxEnemies, 3);

    EndBattleNow();
    EXPECT_EQ(module.BulletShooter->BulletHeadType(), BH::PrimaryBulletHead);
    EXPECT_TRUE(module.BulletShooter->BulletHeadMetas().empty());
    EXPECT_EQ(module.MaxEnemies, 1);
    SkillFactory::Unregister(CS::FireMage_WildFire_33);
}

TEST_F(WeaponUpgradeSkillTest, UpgradesLeaveUnitsOfTheWrongKindAlone) {
    CharacterNotMoveController* bowMaster = Shooter(kBowMaster, {});
    CharacterCanMoveController* matthew = Walker(21, {});
    // The count of 4 differs from the default of 1, so an upgrade that wrongly took hold would
    // show in MaxEnemies. Both upgrades are built by hand because no skill would pair them with
    // these units.
    BulletHeadUpgrade head("skill:x", {{"BulletCount", "4"}}, BH::SkillBulletHead);
    MeleeWeaponUpgrade weapon("skill:y", {}, Define::MeleeWeapon::SkillMeleeWeapon);
    BaseMeleeWeaponPtr plain = matthew->attackModule()->Weapon;
    head.Apply(*matthew);
    weapon.Apply(*bowMaster);
    EXPECT_EQ(matthew->attackModule()->Weapon, plain);
    EXPECT_EQ(Module(bowMaster).MaxEnemies, 1);
    EXPECT_EQ(Module(bowMaster).BulletShooter->BulletHeadType(), BH::PrimaryBulletHead);
}

// One row per melee skill. A row with inherited false expects the summoned unit to get no skill at
// all, so isItsWeapon is consulted only for inherited rows.
struct MeleeCase {
    int32_t summoner;
    int32_t skill;
    bool inherited;
    std::function<bool(const BaseMeleeWeapon*)> isItsWeapon;
};

// Makes a run-time type check that can be stored in a table row. It also accepts classes derived
// from Weapon, and a null weapon gives false.
template <class Weapon>
std::function<bool(const BaseMeleeWeapon*)> Is() {
    return [](const BaseMeleeWeapon* w) { return dynamic_cast<const Weapon*>(w) != nullptr; };
}

TEST_F(WeaponUpgradeSkillTest, MeleeWeaponsPassToSummonedUnitsExceptSyncope) {
    const MeleeCase cases[] = {
        {9, 55, true, Is<SkillMeleeWeapon>()},       {12, 67, true, Is<AoEOnChanceMeleeWeapon>()},
        {12, 70, true, Is<HPStealMeleeWeapon>()},    {15, 82, true, Is<AoEOnChanceMeleeWeapon>()},
        {22, 103, true, Is<GoldStealMeleeWeapon>()}, {21, 102, false, Is<SkillMeleeWeapon>()},
    };
    constexpr int32_t kSummoned = 36;
    for (const MeleeCase& c : cases) {
        // All rows share the same assertions, so a failure message needs the skill id to tell
        // which row broke.
        SCOPED_TRACE(c.skill);
        TestUnit* summoner = MakeUnit(CharacterRecord{c.summoner}, 0, true, "Summoner");
        // The skill must be in the state before the reload, which builds the summoner's unlocked
        // list from it.
        state.skills[c.summoner] = {c.skill};
        summoner->SkillManagerModule()->ReloadUnlockedSkills();
        ASSERT_EQ(summoner->SkillManagerModule()->UnlockedSkills().size(), 1u);

        CharacterCanMoveController* summoned =
            Walker(kSummoned, {}, {12, 0, 36}, Define::CharacterType::SummonUnit);
        // Inheriting only fills the skill list. The weapon changes in the separate
        // ApplyPassiveWeaponUpgrades call below, so the order of the two matters.
        summoned->SkillManagerModule()->InheritSkills(
            summoner->SkillManagerModule()->UnlockedSkills());
        ASSERT_EQ(summoned->SkillManagerModule()->UnlockedSkills().size(), c.inherited ? 1u : 0u);
        summoned->ApplyPassiveWeaponUpgrades();
        const BaseMeleeWeapon* weapon = summoned->attackModule()->Weapon.get();
        if (c.inherited) {
            const BaseSkillController& copy = *summoned->SkillManagerModule()->UnlockedSkills()[0];
            // The inherited skill must belong to the summoned unit, and its weapon must strike
            // with that unit's own stats. A skill still tied to the summoner would fail both
            // checks.
            EXPECT_EQ(copy.Owner.get(), summoned);
            EXPECT_EQ(static_cast<int32_t>(copy.SkillId), c.skill);
            EXPECT_TRUE(c.isItsWeapon(weapon));
            EXPECT_EQ(weapon->AttackerStats(), summoned->SharedStatsModule());
            summoned->RemovePassiveWeaponUpgrades();
        }
        // Reached by both kinds of row: for inherited ones the removal must bring the primary
        // weapon back, for Syncope it must never have been replaced.
        EXPECT_NE(dynamic_cast<const PrimaryMeleeWeapon*>(summoned->attackModule()->Weapon.get()),
                  nullptr);
        // Both units go at once and not at the end of the frame, so the next row starts without
        // them.
        engine::DestroyImmediate(summoned->gameObject());
        engine::DestroyImmediate(summoner->gameObject());
    }
    // Syncope's own owner fights with it.
    CharacterCanMoveController* matthew = Walker(21, {102});
    StartBattle();
    EXPECT_NE(dynamic_cast<const SkillMeleeWeapon*>(matthew->attackModule()->Weapon.get()),
              nullptr);
}

}  // namespace
}  // namespace ramparion::battle_test
