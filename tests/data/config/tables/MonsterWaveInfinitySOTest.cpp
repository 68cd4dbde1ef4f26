/*
 * Checks how MonsterWaveInfinitySO turns text cells into monster lists and a pair of step
 * multipliers, and how a wave number finds its row. The first test follows good rows through load
 * and lookup. The second feeds one bad cell at a time and expects the error to name the row and
 * field while the table stays empty.
 */
#include "data/config/tables/MonsterWaveInfinitySO.h"

#include <gtest/gtest.h>

#include "data/config/TableReadError.h"

namespace ramparion {
namespace {

using Define::Monster;

TEST(MonsterWaveInfinitySOTest, ListsAndStepMultipliers) {
    MonsterWaveInfinitySO table;
    table.ConvertFromJson(R"([
        {"FromWave": 51, "ToWave": 100, "NumMonsterIds": 2, "MonsterIds": "TurtleShell, Rock Golem",
         "BossIds": "Werewolf", "TotalMonsters": 40, "TotalSteps": 8, "TimePerStepFormula": "0.8-1.25"},
        {"FromWave": 101, "ToWave": 200, "MonsterIds": "Bat", "BossIds": "17",
         "TimePerStepFormula": "1-2-3"}
    ])");
    const MonsterWaveInfinitySO::RowSO& first = table.Rows()[0];
    // Names in a list match with or without inner spaces: "Rock Golem" gives RockGolem.
    EXPECT_EQ(first.MonsterIds, (std::vector<Monster>{Monster::TurtleShell, Monster::RockGolem}));
    EXPECT_EQ(first.BossIds, (std::vector<Monster>{Monster::Werewolf}));
    EXPECT_FLOAT_EQ(first.TimePerStepMultiplierFrom, 0.8f);
    EXPECT_FLOAT_EQ(first.TimePerStepMultiplierTo, 1.25f);
    const MonsterWaveInfinitySO::RowSO& second = table.Rows()[1];
    // The cell holds "17", so a monster may also be given by its number.
    EXPECT_EQ(second.BossIds, (std::vector<Monster>{Monster::FlyingDemon}));
    EXPECT_FLOAT_EQ(second.TimePerStepMultiplierFrom, 1);
    // The formula is split at the dashes and the first two parts are used; in "1-2-3" the 3 is
    // ignored.
    EXPECT_FLOAT_EQ(second.TimePerStepMultiplierTo, 2);

    // Compares addresses: the lookup returns the table's own row, not a copy. Both ends of the
    // range count, so wave 100 is in the first row and 101 in the second.
    EXPECT_EQ(table.FindByWave(51), &first);
    EXPECT_EQ(table.FindByWave(100), &first);
    EXPECT_EQ(table.FindByWave(101), &second);
    EXPECT_EQ(table.FindByWave(50), nullptr);
}

TEST(MonsterWaveInfinitySOTest, BadCellsFailTheirRow) {
    struct Case {
        const char* row;
        const char* field;
    };
    // In order: a single number without a dash, a part that is no number, a decimal comma, a
    // missing formula, a trailing comma that leaves an empty name, and an unknown monster.
    const Case cases[] = {
        {R"({"MonsterIds": "Bat", "BossIds": "Werewolf", "TimePerStepFormula": "1.5"})",
         "TimePerStepFormula"},
        {R"({"MonsterIds": "Bat", "BossIds": "Werewolf", "TimePerStepFormula": "a-2"})",
         "TimePerStepFormula"},
        {R"({"MonsterIds": "Bat", "BossIds": "Werewolf", "TimePerStepFormula": "1,5-2"})",
         "TimePerStepFormula"},
        {R"({"MonsterIds": "Bat", "BossIds": "Werewolf"})", "TimePerStepFormula"},
        {R"({"MonsterIds": "Bat,", "BossIds": "Werewolf", "TimePerStepFormula": "1-2"})",
         "MonsterIds"},
        {R"({"MonsterIds": "Bat", "BossIds": "Dragon", "TimePerStepFormula": "1-2"})", "BossIds"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        MonsterWaveInfinitySO table;
        try {
            // Puts an acceptable row first, so the bad one must be reported as index 1. That first
            // row has no monster lists, which shows they may be absent while the formula may not.
            table.ConvertFromJson(std::string(R"([{"TimePerStepFormula": "1-2"}, )") + c.row + "]");
            ADD_FAILURE() << "accepted";
        } catch (const TableReadError& e) {
            EXPECT_EQ(e.RowIndex(), 1);
            EXPECT_EQ(e.Field(), c.field);
        }
        // The good row before the bad one is not kept either; a failed load adds nothing.
        EXPECT_TRUE(table.Rows().empty());
    }
}

}  // namespace
}  // namespace ramparion
