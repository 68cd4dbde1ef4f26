/*
 * Evaluates text formulas over a level, with a comma as the decimal sign, and looks up the table
 * band that holds a level.
 */
#include "state/FormulaCount.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "data/config/tables/PlayerLevelUpSO.h"
#include "state/LevelBand.h"

namespace ramparion {
namespace {

TEST(FormulaCountTest, CountsTruncateTowardZero) {
    // 1,9 means 1.9 and becomes 1. The negative case tells truncation from rounding down, which
    // would give -2.
    EXPECT_EQ(FormulaCount::Evaluate("level*1,9", 1), 1);
    EXPECT_EQ(FormulaCount::Evaluate("-level*1,9", 1), -1);
    EXPECT_EQ(FormulaCount::Evaluate("level*1000000000", 9), 9'000'000'000);
    EXPECT_FLOAT_EQ(FormulaCount::Value("level*1,5", 3), 4.5f);
    EXPECT_THROW(FormulaCount::Evaluate("level*1e30", 1), std::range_error);
    EXPECT_THROW(FormulaCount::Evaluate("1/0", 1), std::range_error);
}

TEST(LevelBandTest, FirstBandHoldingTheLevelWins) {
    PlayerLevelUpSO table;
    auto band = [](int32_t min, int32_t max, const char* exp) {
        PlayerLevelUpSO::Row row;
        row.MinLevel = min;
        row.MaxLevel = max;
        row.EXP = exp;
        return row;
    };
    table.SetRows({band(1, 10, "a"), band(5, 20, "b"), band(21, 30, "c")});
    // Level 7 lies in both 1-10 and 5-20, so row order decides. Level 11 is past the first band
    // and gets the second.
    EXPECT_EQ(LevelBand::Find(table, 7).EXP, "a");
    EXPECT_EQ(LevelBand::Find(table, 11).EXP, "b");
    EXPECT_EQ(LevelBand::FindOrNull(table, 31), nullptr);
    EXPECT_THROW(LevelBand::Find(table, 0), std::out_of_range);
    EXPECT_TRUE(LevelBand::IsMaxLevel(table, 30));
    EXPECT_FALSE(LevelBand::IsMaxLevel(table, 29));
    EXPECT_FALSE(LevelBand::IsMaxLevel(PlayerLevelUpSO(), 0));
}

}  // namespace
}  // namespace ramparion
