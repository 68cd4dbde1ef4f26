// Level formulas read from table cells must evaluate as written, whether the cell held text or a
// bare number.
#include <gtest/gtest.h>

#include "data/config/tables/CharacterLevelUpSO.h"
#include "data/config/tables/CharacterSO.h"
#include "data/config/tables/MonsterSO.h"
#include "framework/Helper.h"

namespace ramparion {
namespace {

// Hands the evaluator `level` as its one variable, widened to double, so "10+level*2" at level 5
// gives 10+5*2 = 20.
double AtLevel(const std::string& formula, int level) {
    return Helper::EvaluationString(formula, {{"level", static_cast<double>(level)}});
}

TEST(TableFormulasTest, CharacterStatsEvaluateAtALevel) {
    CharacterSO table;
    table.ConvertFromJson(R"([{"Id": 1, "ATK": "10+level*2", "ATKSpeed": 0.85, "HP": 150,
                               "CritRate": "1,5*level"}])");
    // ATKSpeed and HP are bare JSON numbers while the other two cells are text. "1,5*level" has a
    // decimal comma and must count as 1.5*2 = 3 at level 2.
    const CharacterSO::Row& row = table.GetById(1);
    EXPECT_DOUBLE_EQ(AtLevel(row.ATK, 5), 20);
    EXPECT_DOUBLE_EQ(AtLevel(row.ATKSpeed, 5), 0.85);
    EXPECT_DOUBLE_EQ(AtLevel(row.HP, 7), 150);
    EXPECT_DOUBLE_EQ(AtLevel(row.CritRate, 2), 3);
}

TEST(TableFormulasTest, BandFormulaOfTheLevel) {
    CharacterLevelUpSO table;
    table.ConvertFromJson(R"([{"MinLevel": 1, "MaxLevel": 9, "Gold": "100*level"},
                              {"MinLevel": 10, "MaxLevel": 20, "Gold": "(level-9)*1000+900"}])");
    // Levels 9 and 10 stand on both sides of the band edge: 100*9 = 900 comes from the first row,
    // (10-9)*1000+900 = 1900 from the second.
    EXPECT_DOUBLE_EQ(AtLevel(table.FindByLevel(9)->Gold, 9), 900);
    EXPECT_DOUBLE_EQ(AtLevel(table.FindByLevel(10)->Gold, 10), 1900);
}

TEST(TableFormulasTest, MonsterHPUsesTheFormulaOfItsLevel) {
    MonsterSO table;
    table.ConvertFromJson(
        R"([{"Id": 5, "MaxLevelHP2": 3, "HP2": "level*10", "HP": "level*10+level*level"}])");
    const MonsterSO::Row& row = table.GetById(5);
    // MaxLevelHP2 is inclusive: level 3 still takes HP2, while level 4 takes HP, 4*10+4*4 = 56,
    // where HP2 would give 40.
    EXPECT_DOUBLE_EQ(AtLevel(row.HPFormulaAt(3), 3), 30);
    EXPECT_DOUBLE_EQ(AtLevel(row.HPFormulaAt(4), 4), 56);
}

}  // namespace
}  // namespace ramparion
