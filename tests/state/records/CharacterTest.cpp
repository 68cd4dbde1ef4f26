/*
 * Checks how a character gets its stats: from table formulas for its level, or copied when it is
 * cloned. SetUp provides a single table row with id 6, whose formulas the tests work out by hand.
 * Clones take their stats either from the character itself or from a separate stats object.
 */
#include "state/records/Character.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "../StateFixture.h"

namespace ramparion::GameData {
namespace {

class CharacterTest : public test::StateFixture {
  protected:
    void SetUp() override {
        CharacterSO::Row row;
        row.Id = 6;
        row.Elemental = Define::Elemental::Ocus;
        row.ATK = "10*level";
        // A decimal comma, which must be read as 1.5.
        row.ATKSpeed = "1,5";
        row.CritRate = "5";
        row.CritDMG = "150";
        row.HP = "100+level*20";
        row.DEF = "level";
        row.MoveSpeed = "3";
        row.ATKRange = "2,5";
        tables->CharacterSO.SetRows({row});
    }
};

// What a battle unit's stats module reports.
struct FakeStats {
    float DMG() const { return 1; }
    float ATKSpeed() const { return 2; }
    float CritRate() const { return 3; }
    float CritDMG() const { return 4; }
    float FullHP() const { return 5; }
    float DEF() const { return 6; }
    float MoveSpeed() const { return 7; }
    float ATKRange() const { return 8; }
};

TEST_F(CharacterTest, ConstructorTakesElementAndStatsOfTheLevel) {
    Character hero(6, 3, 2, Define::CharacterType::Hero, {30, 31});
    EXPECT_EQ(hero.Elemental, Define::Elemental::Ocus);
    EXPECT_EQ(hero.Level(), 3);
    EXPECT_FLOAT_EQ(hero.ATK, 30);
    EXPECT_FLOAT_EQ(hero.ATKSpeed, 1.5f);
    // 100 + 3 * 20 = 160.
    EXPECT_FLOAT_EQ(hero.HP, 160);
    EXPECT_FLOAT_EQ(hero.ATKRange, 2.5f);
    // No table column sets this; 100 is the starting value.
    EXPECT_FLOAT_EQ(hero.BossDMG, 100);
    EXPECT_EQ(hero.Place, 2);
    EXPECT_EQ(hero.Skills, (std::vector<int32_t>{30, 31}));
    // A level change works the formulas out again: 10 * 5 = 50.
    hero.SetLevel(5);
    EXPECT_FLOAT_EQ(hero.ATK, 50);
    EXPECT_FLOAT_EQ(hero.DEF, 5);
}

TEST_F(CharacterTest, OnlyFieldTypesAreAccepted) {
    try {
        Character(6, 1, 0, Define::CharacterType::Monster, {});
        FAIL() << "a monster was accepted";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "Not support character type Monster");
    }
    EXPECT_THROW(Character(6, 1, 0, Define::CharacterType::SummonUnit, {}), std::invalid_argument);
    EXPECT_NO_THROW(Character(6, 1, 0, Define::CharacterType::Castle, {}));
}

TEST_F(CharacterTest, ClonesKeepIdAndLevelAndCarryTheirStats) {
    Character hero(6, 4, 2, Define::CharacterType::Hero, {30});
    // The formula gives 40 at level 4, so 999 in the clone proves that stats are copied, not
    // recalculated.
    hero.ATK = 999;
    hero.BossDMG = 250;
    Character clone = hero.Clone();
    EXPECT_EQ(clone.Id, 6);
    EXPECT_EQ(clone.Level(), 4);
    EXPECT_FLOAT_EQ(clone.ATK, 999);
    // The changed BossDMG is not carried over, and place, skills and type also fall back to their
    // defaults.
    EXPECT_FLOAT_EQ(clone.BossDMG, 100);
    EXPECT_EQ(clone.Place, 0);
    EXPECT_TRUE(clone.Skills.empty());
    EXPECT_EQ(clone.Type, Define::CharacterType::None);

    // Takes any type with these getters; DMG becomes ATK and FullHP becomes HP.
    Character summoned = hero.CloneWithStats(FakeStats{});
    EXPECT_EQ(summoned.Level(), 4);
    EXPECT_FLOAT_EQ(summoned.ATK, 1);
    EXPECT_FLOAT_EQ(summoned.HP, 5);
    EXPECT_FLOAT_EQ(summoned.ATKRange, 8);
    EXPECT_FLOAT_EQ(summoned.BossDMG, 100);
}

}  // namespace
}  // namespace ramparion::GameData
