/*
 * Pins down the numbers a DMGDealer produces: how crit, boss bonus, lab point, multiplier and
 * remaining HP combine in DealDMG, and how IsCrit turns a summed rate into a roll. The tests build
 * an attacker, hand its shared stats module to a dealer, then hit or roll against a new target.
 * Several change the lab or the stats once the dealer exists, so their results depend on values
 * being read at the time of the hit.
 */
#include "battle/DMGDealer.h"

#include <gtest/gtest.h>

#include "BattleTestSupport.h"

namespace ramparion::battle_test {
namespace {

class DMGDealerTest : public BattleTest {
  protected:
    DMGDealerTest() {
        state.lab[101] = {101, 0, 0, "", 0};
        attackerRecord.ATK = 100;
        attackerRecord.CritDMG = 50;
        attackerRecord.Elemental = Define::Elemental::Ocus;
    }
    CharacterRecord attackerRecord;
};

TEST_F(DMGDealerTest, CritAndBossDamage) {
    struct Case {
        const char* what;
        bool monsterTarget;
        bool boss;
        std::string weakPoint;
        float weakValue;
        bool crit;
        float expected;
    };
    // Attacker DMG 100, BossDMG 150 %, CritDMG 50; target DeCritDMG 10 where it has one.
    const Case cases[] = {
        {"plain hit on a monster", true, false, "", 0, false, 100},
        {"crit on a monster", true, false, "", 0, true, 160},
        {"crit with the lab's CritDMG point", true, false, "CritDMG", 25, true, 185},
        {"lab point ignored without crit", true, false, "CritDMG", 25, false, 100},
        {"boss base is BossDMG alone", true, true, "", 0, false, 150},
        {"boss crit", true, true, "", 0, true, 240},
        {"crit on a player unit", false, false, "", 0, true, 160},
        {"boss flag ignored off monsters", false, true, "", 0, false, 100},
    };
    for (const Case& c : cases) {
        TestUnit* attacker = MakeUnit(attackerRecord);
        attacker->StatsModule()->PassiveBonusStats.BossDMG = 50;
        DMGDealer dealer(attacker->SharedStatsModule(), Define::Elemental::None);
        // The row is replaced after the dealer was built, so the 185 case passes only if the lab
        // is looked up per hit: 50 + 10 + 25 adds 85 % to 100.
        state.lab[101] = {101, 0, 0, c.weakPoint, c.weakValue};
        TestUnit* target = nullptr;
        if (c.monsterTarget) {
            MonsterRecord m;
            m.HP = 10000;
            target = MakeUnit(m);
        } else {
            CharacterRecord r;
            r.Type = Define::CharacterType::Hero;
            r.HP = 10000;
            target = MakeUnit(r);
        }
        target->boss = c.boss;
        // DeCritDMG on the target adds to the attacker's CritDMG rather than reducing it: 100 * (1
        // + (50 + 10) / 100) = 160, and on a boss 150 * 1.6 = 240.
        target->StatsModule()->PassiveFlatBonusStats.DeCritDMG = 10;
        EXPECT_FLOAT_EQ(dealer.DealDMG(*target, c.crit, 1), c.expected) << c.what;
    }
}

TEST_F(DMGDealerTest, MultiplierAndRemainingHpCap) {
    TestUnit* attacker = MakeUnit(attackerRecord);
    DMGDealer dealer(attacker->SharedStatsModule(), Define::Elemental::None);
    MonsterRecord m;
    m.HP = 120;
    TestUnit* target = MakeUnit(m);
    // The multiplier asks for 100 * 5 = 500, but the return value is the HP really taken: 120
    // here, then 0 because nothing is left.
    EXPECT_FLOAT_EQ(dealer.DealDMG(*target, false, 5), 120);
    EXPECT_FLOAT_EQ(dealer.DealDMG(*target, false, 5), 0);
}

TEST_F(DMGDealerTest, CritChanceIsTruncatedAndCountsDeCritAndTheLab) {
    struct Case {
        float critRate, deCrit;
        std::string weakPoint;
        float weakValue;
        int expectedLow, expectedHigh;  // crits out of 2000 rolls
    };
    const Case cases[] = {
        {30, -10, "", 0, 330, 470},        // 20 %
        {0, 0, "CritRate", 15, 230, 370},  // 15 %
        {0, 0, "", 0, 0, 0},               // never
        {99.9f, 0, "", 0, 1940, 1999},     // 99 %, not 100
        {100, 0, "", 0, 2000, 2000},       // always
        {-20, 0, "CritRate", 10, 0, 0},    // negative sum
    };
    for (const Case& c : cases) {
        attackerRecord.CritRate = c.critRate;
        TestUnit* attacker = MakeUnit(attackerRecord);
        DMGDealer dealer(attacker->SharedStatsModule(), Define::Elemental::None);
        state.lab[101] = {101, 0, 0, c.weakPoint, c.weakValue};
        TestUnit* target = MakeUnit(MonsterRecord{});
        // The rates are summed before truncation, so a negative DeCritRate lowers the chance: 30 -
        // 10 = 20 %, or about 400 crits in 2000 rolls. The bands leave room for chance.
        target->StatsModule()->PassiveFlatBonusStats.DeCritRate = c.deCrit;
        int crits = 0;
        for (int i = 0; i < 2000; ++i) crits += dealer.IsCrit(*target) ? 1 : 0;
        EXPECT_GE(crits, c.expectedLow) << c.critRate << " " << c.weakPoint;
        EXPECT_LE(crits, c.expectedHigh) << c.critRate << " " << c.weakPoint;
    }
}

TEST_F(DMGDealerTest, OneDrawPerCritRoll) {
    TestUnit* attacker = MakeUnit(attackerRecord);
    DMGDealer dealer(attacker->SharedStatsModule(), Define::Elemental::None);
    TestUnit* target = MakeUnit(MonsterRecord{});
    engine::Random::Default().SetSeed(99);
    // Only the number of draws matters here. With the same seed, the next value must equal the one
    // that follows a single Range call; no draw, or a second one, would shift the sequence.
    dealer.IsCrit(*target);
    int32_t next = engine::Random::Default().Range(0, 1000000);
    engine::Random::Default().SetSeed(99);
    engine::Random::Default().Range(0, 100);
    EXPECT_EQ(engine::Random::Default().Range(0, 1000000), next);
}

TEST_F(DMGDealerTest, BoostsAppliedAfterTheDealerWasMadeCount) {
    TestUnit* attacker = MakeUnit(attackerRecord);
    DMGDealer dealer(attacker->SharedStatsModule(), Define::Elemental::None);
    attacker->EffectAttributeBooster()->Apply(std::make_shared<AttributeBoost>("k", "ATK", 50));
    MonsterRecord m;
    m.HP = 1000;
    TestUnit* target = MakeUnit(m);
    EXPECT_FLOAT_EQ(dealer.DealDMG(*target, false, 1), 150);
}

TEST_F(DMGDealerTest, DealerOutlivesItsAttacker) {
    TestUnit* attacker = MakeUnit(attackerRecord);
    DMGDealer dealer(attacker->SharedStatsModule(), Define::Elemental::None);
    // The dealer holds the stats module through shared ownership, so ATK 100 is still readable.
    // The attacker pointer itself must not be used from here on.
    engine::DestroyImmediate(attacker->gameObject());
    MonsterRecord m;
    m.HP = 1000;
    EXPECT_FLOAT_EQ(dealer.DealDMG(*MakeUnit(m), false, 1), 100);
}

}  // namespace
}  // namespace ramparion::battle_test
