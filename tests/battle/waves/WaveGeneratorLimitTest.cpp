/*
 * Checks waves 1 to 10 as read from table rows, where a row describes one step of one wave. The
 * first test walks the shipped rows and compares them with the generated steps, carrying the end
 * of one step over as the start of the next. A table made in the test covers fixed levels and
 * waves without rows.
 */
#include "battle/waves/WaveGeneratorLimit.h"

#include <gtest/gtest.h>

#include "SpawnListText.h"
#include "WaveTables.h"

namespace ramparion {
namespace {

class WaveGeneratorLimitTest : public test::WaveTables {};

// Starts at the second monster, so a step of one or none passes without a check. The slack absorbs
// the error of subtracting two floats.
void ExpectSmoothGaps(const std::vector<MonsterForSpawn>& step) {
    for (size_t i = 1; i < step.size(); ++i) {
        const float gap = step[i].OffsetTime - step[i - 1].OffsetTime;
        EXPECT_GE(gap, 0.5f - 1e-4f) << test::SpawnListText(step);
        EXPECT_LE(gap, 2.0f + 1e-4f) << test::SpawnListText(step);
    }
}

TEST_F(WaveGeneratorLimitTest, ShippedWavesFollowTheirRows) {
    WaveGeneratorLimit generator;
    for (int32_t wave = 1; wave <= 10; ++wave) {
        auto list = generator.GenerateWave(wave);
        auto steps = test::Steps(list);
        size_t expectedSize = 0;
        float start = 0;
        // The start offset is handed from row to row, so this check relies on a wave's rows
        // standing in step order in the table.
        for (const auto& row : tables->MonsterWaveLimitSO.Rows()) {
            if (row.WaveNumber != wave) continue;
            expectedSize += static_cast<size_t>(row.TotalMonster);
            const auto& step = steps[row.Step];
            ASSERT_EQ(step.size(), static_cast<size_t>(row.TotalMonster)) << wave;
            for (const auto& m : step) {
                EXPECT_EQ(m.MonsterId, row.MonsterId);
                EXPECT_EQ(m.Level, wave) << "-1 stands for the wave number";
            }
            // A lone monster has no neighbour to smooth against, so it comes one second after the
            // previous step's end rather than on it.
            if (step.size() == 1) {
                EXPECT_FLOAT_EQ(step.front().OffsetTime, start + 1);
            } else {
                EXPECT_FLOAT_EQ(step.front().OffsetTime, start);
                ExpectSmoothGaps(step);
            }
            start = step.back().OffsetTime;
        }
        // The rows must account for the whole list. A monster added outside them, such as a boss
        // with step 0, is missed by Steps but makes this size differ.
        EXPECT_EQ(list.size(), expectedSize) << wave;
        test::ExpectStepOrder(list);
    }
}

TEST_F(WaveGeneratorLimitTest, RowLevelsAreKeptAndMissingWavesAreEmpty) {
    MonsterWaveLimitSO table;
    MonsterWaveLimitSO::RowSO row;
    row.WaveNumber = 3;
    row.Step = 1;
    row.MonsterId = 4;
    row.TotalMonster = 3;
    row.TimePerStep = 6;
    // Differs from the wave number 3, so a generator that ignored the row's level would fail.
    row.Level = 9;
    table.SetRows({row});
    WaveGeneratorLimit generator(table);
    auto list = generator.GenerateWave(3);
    ASSERT_EQ(list.size(), 3u);
    for (const auto& m : list) EXPECT_EQ(m.Level, 9);
    EXPECT_TRUE(generator.GenerateWave(4).empty());
}

TEST_F(WaveGeneratorLimitTest, GoldenSecondWave) {
    engine::Random::Default().SetSeed(1);
    // The last monster shows the gap limit: it would come more than 4 seconds after 7.020, so it
    // is moved to 7.020 + 2 = 9.020.
    EXPECT_EQ(test::SpawnListText(WaveGeneratorLimit().GenerateWave(2)),
              "1/2/1@0.000 1/2/1@1.780 1/2/1@2.400 1/2/1@3.110 1/2/1@3.670 "
              "2/2/2@3.670 2/2/2@4.490 2/2/2@6.140 2/2/2@7.020 2/2/2@9.020 ");
}

}  // namespace
}  // namespace ramparion
