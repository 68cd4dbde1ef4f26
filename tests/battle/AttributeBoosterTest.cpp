/*
 * Applies named boosts to a unit's passive and effect boosters and reads back the stat tables they
 * write. A boost is stored under its key, and its attribute name picks the field and whether the
 * percent or the flat table takes the value. The tests pin down what follows from the key:
 * replacing, adding up, removing and keeping order. The last test checks how stat tables are
 * filled from character and monster records.
 */
#include "battle/AttributeBooster.h"

#include <gtest/gtest.h>

#include "BattleTestSupport.h"

namespace ramparion::battle_test {
namespace {

// The base fixture is constructed before these members, so MakeUnit already has an application and
// a player state. The unit gets a skill module because the Reload test reads from it.
class AttributeBoosterTest : public BattleTest {
  protected:
    TestUnit* unit = MakeUnit(CharacterRecord{}, 0, true);
    AttributeBooster& passive = *unit->PassiveAttributeBooster();
    StatsModule& stats = *unit->StatsModule();
};

TEST_F(AttributeBoosterTest, EachAttributeNameWritesItsOwnField) {
    struct Case {
        const char* attribute;
        // A pointer to member lets one loop check every field; flat chooses which of the two
        // passive tables should hold the value.
        float AttributeStats::*field;  // null: no stat changes
        bool flat;
    };
    // Names have to match exactly: "CritRateFlat" writes a field, while "CritRate" and the
    // lower-case "atk" change nothing.
    const Case cases[] = {
        {"ATK", &AttributeStats::ATK, false},
        {"ATKSpeed", &AttributeStats::ATKSpeed, false},
        {"HP", &AttributeStats::HP, false},
        {"DEF", &AttributeStats::DEF, false},
        {"BossDMG", &AttributeStats::BossDMG, false},
        {"Slow", &AttributeStats::MoveSpeed, false},
        {"Knockback", &AttributeStats::MoveSpeed, false},
        {"Recede", &AttributeStats::MoveSpeed, false},
        {"CritRateFlat", &AttributeStats::CritRate, true},
        {"CritDMGFlat", &AttributeStats::CritDMG, true},
        {"DeCritRateFlat", &AttributeStats::DeCritRate, true},
        {"DeCritDMGFlat", &AttributeStats::DeCritDMG, true},
        {"CritRate", nullptr, false},
        {"Stun", nullptr, false},
        {"Freeze", nullptr, false},
        {"atk", nullptr, false},
    };
    for (const Case& c : cases) {
        passive.Apply(std::make_shared<AttributeBoost>("k", c.attribute, 7));
        // Both tables are compared whole, so a value that lands in a wrong field or table fails
        // too. For "CritDMGFlat" only expectFlat.CritDMG is 7 and the percent table stays at its
        // defaults.
        AttributeStats expectPercent, expectFlat;
        if (c.field) {
            AttributeStats& written = c.flat ? expectFlat : expectPercent;
            written.*(c.field) = 7;
        }
        EXPECT_EQ(stats.PassiveBonusStats, expectPercent) << c.attribute;
        EXPECT_EQ(stats.PassiveFlatBonusStats, expectFlat) << c.attribute;
        // Removing the boost has to restore both tables, which also gives the next case a clean
        // start under the same key.
        passive.Remove("k");
        EXPECT_EQ(stats.PassiveBonusStats, AttributeStats()) << c.attribute;
        EXPECT_EQ(stats.PassiveFlatBonusStats, AttributeStats()) << c.attribute;
    }
    EXPECT_EQ(stats.EffectBonusStats, AttributeStats());
}

// A and B give 10 + 5 = 15. Applying A again with 20 replaces its 10, giving 25 and not 35.
// Removing A leaves B's 5, and removing an unknown key changes nothing.
TEST_F(AttributeBoosterTest, SameKeyReplacesAndDifferentKeysAddUp) {
    passive.Apply(std::make_shared<AttributeBoost>("A", "ATK", 10));
    passive.Apply(std::make_shared<AttributeBoost>("B", "ATK", 5));
    EXPECT_FLOAT_EQ(stats.PassiveBonusStats.ATK, 15);
    passive.Apply(std::make_shared<AttributeBoost>("A", "ATK", 20));
    EXPECT_FLOAT_EQ(stats.PassiveBonusStats.ATK, 25);
    passive.Remove("A");
    EXPECT_FLOAT_EQ(stats.PassiveBonusStats.ATK, 5);
    passive.Remove("missing");
    EXPECT_FLOAT_EQ(stats.PassiveBonusStats.ATK, 5);
}

// Applying the same object again must neither double the value to 24 nor add a second entry.
TEST_F(AttributeBoosterTest, OneBoostObjectAppliedTwiceCountsOnce) {
    auto boost = std::make_shared<AttributeBoost>("A", "DEF", 12);
    passive.Apply(boost);
    passive.Apply(boost);
    EXPECT_FLOAT_EQ(stats.PassiveBonusStats.DEF, 12);
    ASSERT_EQ(passive.appliedBoosts().size(), 1u);
}

// Both names write MoveSpeed, so -30 and -50 add up to -80. Removal takes back only the share of
// its own key.
TEST_F(AttributeBoosterTest, SlowAndKnockbackShareMoveSpeed) {
    passive.Apply(std::make_shared<AttributeBoost>("slow", "Slow", -30));
    passive.Apply(std::make_shared<AttributeBoost>("kb", "Knockback", -50));
    EXPECT_FLOAT_EQ(stats.PassiveBonusStats.MoveSpeed, -80);
    passive.Remove("slow");
    EXPECT_FLOAT_EQ(stats.PassiveBonusStats.MoveSpeed, -50);
}

// One boost goes to the percent table and one to the flat table, so Refresh is checked on both.
// Key "b" is applied before "a" to tell order of application from alphabetical order.
TEST_F(AttributeBoosterTest, RefreshKeepsEveryFieldAndTheOrder) {
    passive.Apply(std::make_shared<AttributeBoost>("b", "HP", 3));
    passive.Apply(std::make_shared<AttributeBoost>("a", "CritDMGFlat", 4));
    AttributeStats percent = stats.PassiveBonusStats, flat = stats.PassiveFlatBonusStats;
    passive.Refresh();
    EXPECT_EQ(stats.PassiveBonusStats, percent);
    EXPECT_EQ(stats.PassiveFlatBonusStats, flat);
    ASSERT_EQ(passive.appliedBoosts().size(), 2u);
    EXPECT_EQ(passive.appliedBoosts()[0].first, "b");
}

TEST_F(AttributeBoosterTest, ReloadGoesToTheSkillModuleOnlyWhenThereIsOne) {
    passive.Apply(std::make_shared<AttributeBoost>("r", "Reload", 2));
    EXPECT_FLOAT_EQ(unit->SkillManagerModule()->Reload(), 2);
    passive.Remove("r");
    EXPECT_FLOAT_EQ(unit->SkillManagerModule()->Reload(), 0);

    // MakeUnit hands the skill module to the passive booster only. The effect booster still lists
    // the Reload boost, but the module's value stays 0.
    AttributeBooster& effect = *unit->EffectAttributeBooster();
    effect.Apply(std::make_shared<AttributeBoost>("r", "Reload", 2));
    EXPECT_FLOAT_EQ(unit->SkillManagerModule()->Reload(), 0);
    EXPECT_EQ(effect.appliedBoosts().size(), 1u);
}

// Set overwrites the fields that the record has and leaves the others: ATK becomes 100, while
// ResistOcus and DeCritRate, which a character record lacks, keep 9 and 4. A monster record has no
// BossDMG, so that field stays 0.
TEST(AttributeStatsTest, RecordsFillTheirOwnFieldsAndKeepTheRest) {
    AttributeStats table;
    table.DeCritRate = 4;
    table.ResistOcus = 9;
    table.Set(CharacterRecord{});
    EXPECT_FLOAT_EQ(table.ATK, 100);
    EXPECT_FLOAT_EQ(table.BossDMG, 100);
    EXPECT_FLOAT_EQ(table.ResistOcus, 9);
    EXPECT_FLOAT_EQ(table.DeCritRate, 4);

    MonsterRecord monster;
    monster.ResistThera = 20;
    AttributeStats fromMonster(monster);
    EXPECT_FLOAT_EQ(fromMonster.ResistThera, 20);
    EXPECT_FLOAT_EQ(fromMonster.HP, 500);
    EXPECT_FLOAT_EQ(fromMonster.BossDMG, 0);
    fromMonster.Clear();
    EXPECT_EQ(fromMonster, AttributeStats());
}

}  // namespace
}  // namespace ramparion::battle_test
