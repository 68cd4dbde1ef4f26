/*
 * Checks the endless waves that are read from table rows, first with the shipped tables and then
 * with a small table made in the test. The fixture loads the tables and seeds the random source
 * before a generator is created. Besides step counts and sizes, the tests hold offsets to
 * hundredths and gaps within a step to between 0.5 and 2 seconds. Waves divisible by five add a
 * boss with step 0 at the end.
 */
#include "battle/waves/WaveGeneratorInfinity.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

#include "SpawnListText.h"
#include "WaveTables.h"

namespace ramparion {
namespace {

class WaveGeneratorInfinityTest : public test::WaveTables {};

// Most hundredths have no exact float form, so the scaled value may miss a whole number by up to
// 0.05. 3.67 scales to about 367.00001 and passes, while 3.675 lies half a unit away and fails.
bool OnHundredths(float value) {
    const double scaled = static_cast<double>(value) * 100.0;
    return std::abs(scaled - std::round(scaled)) < 5e-2;
}

TEST_F(WaveGeneratorInfinityTest, StepsStayNearTheRowsSizeWithSmoothGaps) {
    WaveGeneratorInfinity generator;
    for (const int32_t wave : {11, 31, 61, 101, 201, 401, 5000}) {
        const auto& row = *tables->MonsterWaveInfinitySO.FindByWave(wave);
        auto list = generator.GenerateWave(wave);
        auto steps = test::Steps(list);
        ASSERT_EQ(static_cast<int32_t>(steps.size()), row.TotalSteps) << wave;
        const int32_t base = row.TotalMonsters / row.TotalSteps;
        float start = 0;
        for (const auto& [number, step] : steps) {
            // Both limits are cut to whole numbers. A base of 10 allows 9 to 11 monsters, so the 4
            // steps of wave 11 hold 36 to 44 in all.
            EXPECT_GE(static_cast<int32_t>(step.size()), static_cast<int32_t>(base * 0.9));
            EXPECT_LE(static_cast<int32_t>(step.size()), static_cast<int32_t>(base * 1.1));
            EXPECT_FLOAT_EQ(step.front().OffsetTime, start);
            for (size_t i = 0; i < step.size(); ++i) {
                EXPECT_TRUE(OnHundredths(step[i].OffsetTime)) << step[i].OffsetTime;
                EXPECT_EQ(step[i].Level, wave);
                // The first monster has no gap inside its step; its offset was compared with the
                // previous step's end above.
                if (i == 0) continue;
                const float gap = step[i].OffsetTime - step[i - 1].OffsetTime;
                EXPECT_GE(gap, 0.5f - 1e-3f);
                EXPECT_LE(gap, 2.0f + 1e-3f);
            }
            start = step.back().OffsetTime;
        }
        test::ExpectStepOrder(list);
    }
}

TEST_F(WaveGeneratorInfinityTest, EveryFifthWaveEndsWithABossOfTheRow) {
    WaveGeneratorInfinity generator;
    auto fifteen = generator.GenerateWave(15);
    const auto& boss = fifteen.back();
    EXPECT_EQ(boss.Step, 0);
    EXPECT_EQ(boss.Level, 15);
    EXPECT_GE(boss.MonsterId, 16);
    EXPECT_LE(boss.MonsterId, 20);
    EXPECT_EQ(boss.OffsetTime, fifteen[fifteen.size() - 2].OffsetTime);
    EXPECT_NE(generator.GenerateWave(16).back().Step, 0);
}

TEST_F(WaveGeneratorInfinityTest, RowsWithoutStepsGiveNothingAndUncoveredWavesFail) {
    // One row covers waves 11 to 20 but has no steps. Wave 12 finds it and gets an empty list,
    // which is no error here, while wave 21 finds no row and throws.
    MonsterWaveInfinitySO table;
    MonsterWaveInfinitySO::RowSO row;
    row.FromWave = 11;
    row.ToWave = 20;
    row.NumMonsterIds = 1;
    row.MonsterIds = {Define::Monster::Bat};
    row.TotalSteps = 0;
    table.SetRows({row});
    WaveGeneratorInfinity generator(table);
    EXPECT_TRUE(generator.GenerateWave(12).empty());
    try {
        generator.GenerateWave(21);
        FAIL();
    } catch (const std::out_of_range& e) {
        EXPECT_STREQ(e.what(), "Sequence contains no matching element");
    }
}

TEST_F(WaveGeneratorInfinityTest, GoldenEleventhWave) {
    engine::Random::Default().SetSeed(1);
    auto list = WaveGeneratorInfinity().GenerateWave(11);
    EXPECT_EQ(list.size(), 40u);
    // The gaps 0.5, 0.5 and 2.0 lie exactly on the smoothing limits, so a changed limit shows up
    // in these first entries.
    EXPECT_EQ(test::SpawnListText(list, 4), "1/11/1@0.000 1/11/1@0.500 1/11/1@1.000 1/11/1@3.000 ");
    EXPECT_EQ(test::SpawnListDigest(list), 2037310015219334944ull);
}

}  // namespace
}  // namespace ramparion
