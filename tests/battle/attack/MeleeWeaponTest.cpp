/*
 * Strikes a row of monsters with each kind of melee weapon and reads the outcome from the
 * monsters' lost HP and running effects. Weapons are built from the leader's shared stats and a
 * map of text metas, so a change to the leader's stats shows in the next hit. Stolen gold is read
 * from the recording collector, stolen HP from the castle, and area blows from the AreaBlowEvents
 * service. The last tests drive the weapons through MeleeAttackModule, which holds the current
 * weapon and enemy.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <vector>

#include "battle/attack/AoEOnChanceMeleeWeapon.h"
#include "battle/attack/AreaBlowEvents.h"
#include "battle/attack/AttackTestSupport.h"
#include "battle/attack/GoldStealMeleeWeapon.h"
#include "battle/attack/HPStealMeleeWeapon.h"
#include "battle/attack/HitRules.h"
#include "battle/attack/MeleeAttackModule.h"
#include "battle/attack/PrimaryMeleeWeapon.h"
#include "battle/attack/SkillMeleeWeapon.h"

namespace ramparion::battle_test {
namespace {

using engine::Vector3;

// A leader with ATK 100 (no crits) beside a row of monsters 0.5 apart along x.
class MeleeWeaponTest : public AttackTest {
  protected:
    MeleeWeaponTest() {
        // The four stand at x 12, 12.5, 13 and 13.5, so a radius of 2 or more around one of them
        // reaches the whole row.
        for (int i = 0; i < 4; ++i)
            row.push_back(Monster("M" + std::to_string(i), {12 + 0.5f * i, 0, 40}, 1000));
        app.Step();
    }
    template <class Weapon>
    std::shared_ptr<Weapon> Make(SkillMetas metas) {
        // The stats are shared, not copied, which lets a test change ATK or CritRate before or
        // after making the weapon.
        return std::make_shared<Weapon>(leader->SharedStatsModule(), leader->Elemental,
                                        std::move(metas));
    }
    std::vector<float> Losses() const {
        std::vector<float> out;
        for (TestUnit* m : row) out.push_back(Lost(*m));
        return out;
    }
    // Counts the effects still managed on the unit; a side effect that was applied shows up as 1.
    static size_t Effects(const TestUnit& unit) {
        return unit.SkillEffectManager()->managedEffects().size();
    }

    // Built by an initializer, so the leader exists before the constructor body adds the monsters.
    // The lambda calls a base class method, which is allowed because the base is complete by then.
    TestUnit* leader = [this] {
        CharacterRecord record;
        record.Type = Define::CharacterType::Leader;
        record.Elemental = Define::Elemental::Berum;
        return MakeUnit(record, static_cast<int>(Define::GameLayer::Leader), false, "Leader");
    }();
    std::vector<TestUnit*> row;
    // A debuff with a duration, added to a weapon's metas to make its side effects countable.
    const SkillMetas sideEffect{{"SkillId", "4"}, {"DEF", "-20"}, {"Duration", "3"}};
};

SkillMetas With(SkillMetas metas, const SkillMetas& more) {
    // Insert keeps a key that is already there, so on a duplicate the first argument wins.
    metas.insert(more.begin(), more.end());
    return metas;
}

TEST_F(MeleeWeaponTest, EachWeaponDealsItsDamageOnTheTarget) {
    struct Case {
        const char* what;
        std::shared_ptr<BaseMeleeWeapon> weapon;
        std::vector<float> losses;  // row[1] is struck
        std::vector<size_t> effects;
    };
    std::vector<Case> cases;
    cases.push_back({"primary ignores metas",
                     Make<PrimaryMeleeWeapon>({{"DMG", "300"}}),
                     {0, 100, 0, 0},
                     {0, 0, 0, 0}});
    cases.push_back({"skill: DMG percent, side effect",
                     Make<SkillMeleeWeapon>(With(sideEffect, {{"DMG", "150"}})),
                     {0, 150, 0, 0},
                     {0, 1, 0, 0}});
    // In a skill weapon the chance governs the side effect alone; the damage lands in any case,
    // and without a DMG meta it is the full 100.
    cases.push_back({"skill: chance 0 still damages",
                     Make<SkillMeleeWeapon>(With(sideEffect, {{"Chance", "0"}})),
                     {0, 100, 0, 0},
                     {0, 0, 0, 0}});
    cases.push_back({"area on chance 100: target and two others",
                     Make<AoEOnChanceMeleeWeapon>(With(
                         sideEffect, {{"AoERadius", "5"}, {"EnemyCount", "3"}, {"DMG", "50"}})),
                     {50, 50, 0, 0},
                     {1, 1, 0, 0}});
    // In an area weapon the chance governs the spread instead: at 0 the blow falls on the target
    // alone, yet the side effect is still applied.
    cases.push_back(
        {"area on chance 0: one hit, side effects anyway",
         Make<AoEOnChanceMeleeWeapon>(With(sideEffect, {{"AoERadius", "5"}, {"Chance", "0"}})),
         {0, 100, 0, 0},
         {0, 1, 0, 0}});
    cases.push_back({"area with EnemyCount 1 hits only the target",
                     Make<AoEOnChanceMeleeWeapon>({{"AoERadius", "5"}, {"EnemyCount", "1"}}),
                     {0, 100, 0, 0},
                     {0, 0, 0, 0}});
    for (Case& c : cases) {
        // The cases share the row, so HP and effects are reset before each one; otherwise losses
        // would add up across cases.
        for (TestUnit* m : row) {
            m->StatsModule()->ResetHP();
            m->SkillEffectManager()->RemoveEffects();
        }
        c.weapon->Attack(*row[1]);
        EXPECT_EQ(Losses(), c.losses) << c.what;
        std::vector<size_t> effects;
        for (TestUnit* m : row) effects.push_back(Effects(*m));
        EXPECT_EQ(effects, c.effects) << c.what;
    }
}

TEST_F(MeleeWeaponTest, ACritMultipliesEveryAreaTargetAlike) {
    leader->StatsModule()->SelfStats.CritRate = 100;
    // No EnemyCount is given, so the whole row is hit. All losses being 150 shows that the crit
    // goes for the blow as a whole and not for its first target alone.
    Make<AoEOnChanceMeleeWeapon>({{"AoERadius", "5"}})->Attack(*row[3]);
    EXPECT_EQ(Losses(), (std::vector<float>{150, 150, 150, 150}));
}

TEST_F(MeleeWeaponTest, SkillChanceAppliesSideEffectsOnAboutThatShareOfHits) {
    auto weapon = Make<SkillMeleeWeapon>(With(sideEffect, {{"Chance", "30"}}));
    int applied = 0, damaged = 0;
    for (int i = 0; i < 400; ++i) {
        row[0]->StatsModule()->ResetHP();
        row[0]->SkillEffectManager()->RemoveEffects();
        weapon->Attack(*row[0]);
        applied += Effects(*row[0]) > 0 ? 1 : 0;
        damaged += Lost(*row[0]) == 100 ? 1 : 0;
    }
    // 30 % of 400 hits is 120 on average with a deviation of about 9, so these bounds lie more
    // than four deviations away and a random failure is very unlikely.
    EXPECT_GT(applied, 80);
    EXPECT_LT(applied, 160);
    EXPECT_EQ(damaged, 400);
}

TEST_F(MeleeWeaponTest, GoldStealTruncatesAndHPStealIsCappedByTheHPLeft) {
    struct Case {
        float atk;
        int gold;
    };
    // DAD is a percent of the damage dealt: 10 % of 7.9 is 0.79, which truncates to 0 and is not
    // reported at all, while 10 % of 25 is 2.5 and yields 2.
    for (Case c : {Case{7.9f, 0}, Case{25, 2}}) {
        collector.steals.clear();
        leader->StatsModule()->SelfStats.ATK = c.atk;
        Make<GoldStealMeleeWeapon>({{"DAD", "10"}})->Attack(*row[2]);
        ASSERT_EQ(collector.steals.size(), c.gold > 0 ? 1u : 0u) << c.atk;
        if (c.gold > 0) {
            EXPECT_EQ(collector.steals[0].first, c.gold);
            // The position is the monster's hit point, 1 above its feet at x 13, not its root.
            EXPECT_TRUE(Vector3::Approximately(collector.steals[0].second, {13, 1, 40}));
        }
    }

    leader->StatsModule()->SelfStats.ATK = 100;
    CastleController* castle = Castle(200, 1000);
    // With 10 HP left the hit of 100 takes just 10, and 40 % of that is 4, so the castle goes from
    // 200 to 204. Healing by the uncapped hit would give 240.
    row[0]->StatsModule()->SetHP(10);
    Make<HPStealMeleeWeapon>({{"DAD", "40"}})->Attack(*row[0]);
    EXPECT_FLOAT_EQ(castle->StatsModule()->HP(), 204);
    Make<HPStealMeleeWeapon>({})->Attack(*row[1]);
    EXPECT_FLOAT_EQ(castle->StatsModule()->HP(), 204) << "no DAD, no healing";
}

TEST_F(MeleeWeaponTest, OnlyAnAreaBlowIsAnnouncedOnceWithItsCentreAndRadius) {
    struct Blow {
        Vector3 centre;
        float radius;
    };
    std::vector<Blow> blows;
    // Asking for the service creates it, so from here on a blow has a place to be announced.
    app.Service<AreaBlowEvents>().OnAreaBlow.Add([&blows](Vector3 centre, float radius) {
        blows.push_back({centre, radius});
    });

    struct Case {
        const char* what;
        std::shared_ptr<BaseMeleeWeapon> weapon;
        size_t blows;
    };
    // AoERadius alone does not make a blow an area blow: the primary and skill weapons carry it
    // too and stay silent.
    const Case cases[] = {
        {"primary", Make<PrimaryMeleeWeapon>({{"AoERadius", "3"}}), 0},
        {"skill", Make<SkillMeleeWeapon>({{"AoERadius", "3"}}), 0},
        {"gold steal", Make<GoldStealMeleeWeapon>({{"DAD", "10"}}), 0},
        {"HP steal", Make<HPStealMeleeWeapon>({{"DAD", "10"}}), 0},
        {"area on chance 0 strikes one",
         Make<AoEOnChanceMeleeWeapon>({{"AoERadius", "3"}, {"Chance", "0"}}), 0},
        {"area on chance 100", Make<AoEOnChanceMeleeWeapon>({{"AoERadius", "2.5"}}), 1},
        // Still an area blow, though the count leaves room for the target only.
        {"area, EnemyCount 1",
         Make<AoEOnChanceMeleeWeapon>({{"AoERadius", "0.75"}, {"EnemyCount", "1"}}), 1},
    };
    for (const Case& c : cases) {
        blows.clear();
        c.weapon->Attack(*row[2]);
        ASSERT_EQ(blows.size(), c.blows) << c.what;
        // No blow was recorded, so there is no first entry to look at.
        if (c.blows == 0) continue;
        EXPECT_EQ(blows[0].centre, row[2]->transform().position()) << c.what;
        EXPECT_FLOAT_EQ(blows[0].radius, HitRules::RequiredFloat(c.weapon->Metas(), "AoERadius"))
            << c.what;
    }

    // Every blow is seen, not only the first one.
    auto area = Make<AoEOnChanceMeleeWeapon>({{"AoERadius", "4"}});
    // Drops the blow left by the last case, so that the two attacks below are counted from zero.
    blows.clear();
    area->Attack(*row[0]);
    area->Attack(*row[3]);
    ASSERT_EQ(blows.size(), 2u);
    EXPECT_EQ(blows[0].centre, row[0]->transform().position());
    EXPECT_EQ(blows[1].centre, row[3]->transform().position());
}

TEST_F(MeleeWeaponTest, AnAreaBlowNobodyWatchesMakesNoListenerPlace) {
    Make<AoEOnChanceMeleeWeapon>({{"AoERadius", "2"}})->Attack(*row[1]);
    // FindService does not create what it looks for, unlike Service, so null proves that the
    // weapon did not create it either.
    EXPECT_EQ(app.FindService<AreaBlowEvents>(), nullptr);
    EXPECT_GT(Lost(*row[0]), 0) << "the blow itself still lands";
}

TEST_F(MeleeWeaponTest, AreaWeaponRefusesBadMetas) {
    // The metas are checked when the weapon is made, so a missing radius fails here and not at the
    // first attack.
    EXPECT_THROW(Make<AoEOnChanceMeleeWeapon>({}), std::out_of_range);
    EXPECT_THROW(Make<AoEOnChanceMeleeWeapon>({{"AoERadius", "2"}, {"EnemyCount", "0"}}),
                 std::invalid_argument);
    // Text that is not a plain number is refused; the test accepts whichever exception type
    // reports it.
    EXPECT_THROW(Make<SkillMeleeWeapon>({{"DMG", "1,5"}}), std::exception);
}

TEST_F(MeleeWeaponTest, MeleeModuleStrikesItsEnemyWithTheCurrentWeapon) {
    MeleeAttackModule module(leader->gameObject());
    ASSERT_NE(module.Weapon, nullptr);
    // Compares the exact type, which a dynamic cast would not do, since that also accepts a
    // derived weapon.
    EXPECT_EQ(typeid(*module.Weapon), typeid(PrimaryMeleeWeapon));
    EXPECT_EQ(module.Weapon->AttackerStats(), leader->SharedStatsModule());
    EXPECT_EQ(module.Weapon->AttackerElemental(), Define::Elemental::Berum);

    module.Attack();  // no enemy: nothing
    EXPECT_EQ(Losses(), (std::vector<float>{0, 0, 0, 0}));
    module.Enemy = row[0];
    module.Attack();
    EXPECT_FLOAT_EQ(Lost(*row[0]), 100);

    BaseMeleeWeaponPtr primary = module.Weapon;
    module.SwitchWeapon(Make<SkillMeleeWeapon>({{"DMG", "200"}}));
    module.Attack();
    // The 100 from the first weapon plus 200 % of 100 from the second.
    EXPECT_FLOAT_EQ(Lost(*row[0]), 300);
    module.SwitchWeapon(primary);
    EXPECT_EQ(module.Weapon, primary);

    SkillMetas metas{{"DMG", "10"}};
    // The module copies the map, so the change made to the local one on the next line must not
    // show.
    module.SetWeaponMetas(metas);
    metas["DMG"] = "20";
    EXPECT_EQ(module.WeaponMetas.at("DMG"), "10");
    EXPECT_TRUE(module.Weapon->Metas().empty()) << "the weapon keeps its own metas";

    // The module still holds this enemy, so the next attack has to notice by itself that the
    // object is gone.
    engine::DestroyImmediate(row[0]->gameObject());
    module.Attack();  // a destroyed enemy is skipped
}

TEST_F(MeleeWeaponTest, SingleTargetFacingIgnoresHeightAndNeedsAnEnemy) {
    MeleeAttackModule module(leader->gameObject());
    leader->transform().SetPosition({12, 0, 30});
    module.FaceTarget();
    EXPECT_TRUE(leader->transform().rotation() == engine::Quaternion::identity());
    // The leader faces +z and the target lies at -z, so this is a full half turn. If height
    // counted, the final forward would point up by about 0.51 instead of 0.
    TestUnit* high = Monster("High", {12, 6, 20});  // straight behind and above
    module.Enemy = high;
    // The turn is spread over frames, so stepping and facing alternate until it has settled.
    for (int i = 0; i < 200; ++i) {
        app.Step();
        module.FaceTarget();
    }
    EXPECT_NEAR(leader->transform().forward().z, -1, 1e-3f);
    EXPECT_NEAR(leader->transform().forward().y, 0, 1e-3f);
}

}  // namespace
}  // namespace ramparion::battle_test
