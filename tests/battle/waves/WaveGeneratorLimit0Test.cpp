/*
 * Checks waves 1 to 10 as built from the step rows kept in code, which StepsOf exposes to the
 * test. A generated list is grouped by step and matched row by row for count, monster id, level
 * and time window. A running start offset links the steps, since one opens where the one before it
 * ended. Bosses have step 0 and are therefore checked on the ungrouped list. Loops repeat some
 * waves without reseeding, so they see different draws from one repeatable sequence.
 */
#include "battle/waves/WaveGeneratorLimit0.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "SpawnListText.h"
#include "engine/core/Random.h"

namespace ramparion {
namespace {

class WaveGeneratorLimit0Test : public ::testing::Test {
  protected:
    void SetUp() override { engine::Random::Default().SetSeed(42); }
    WaveGeneratorLimit0 generator;
};

TEST_F(WaveGeneratorLimit0Test, FirstWaveIsFiveTurtlesWithinTenSeconds) {
    for (int run = 0; run < 20; ++run) {
        auto list = generator.GenerateWave(1);
        ASSERT_EQ(list.size(), 5u);
        EXPECT_EQ(list.front().OffsetTime, 0.0f);
        for (const auto& m : list) {
            EXPECT_EQ(m.MonsterId, 1);
            EXPECT_EQ(m.Level, 1);
            EXPECT_EQ(m.Step, 1);
            EXPECT_LE(m.OffsetTime, 10.0f);
        }
        test::ExpectStepOrder(list);
    }
}

TEST_F(WaveGeneratorLimit0Test, EveryWaveHasItsTableStepsAndCounts) {
    for (int32_t wave = 1; wave <= 10; ++wave) {
        auto list = generator.GenerateWave(wave);
        const auto& rows = WaveGeneratorLimit0::StepsOf(wave);
        auto steps = test::Steps(list);
        ASSERT_EQ(steps.size(), rows.size()) << wave;
        float start = 0;
        for (size_t i = 0; i < rows.size(); ++i) {
            // Rows count from 0 and step numbers from 1. The index operator creates an empty step
            // when the number is absent, and the size check below then stops the test.
            const auto& step = steps[static_cast<int32_t>(i + 1)];
            ASSERT_EQ(step.size(), static_cast<size_t>(rows[i].TotalMonsters)) << wave;
            // Each step opens exactly where the previous one's last monster came.
            EXPECT_EQ(step.front().OffsetTime, start) << wave << " step " << i + 1;
            // A row whose time is not above zero is measured against a window of 33 seconds
            // instead.
            const float window = rows[i].TimePerStep > 0 ? rows[i].TimePerStep : 33.0f;
            EXPECT_LE(step.back().OffsetTime, start + window);
            for (const auto& m : step) {
                EXPECT_EQ(m.MonsterId, rows[i].MonsterId);
                EXPECT_EQ(m.Level, wave);
            }
            start = step.back().OffsetTime;
        }
        test::ExpectStepOrder(list);
    }
}

TEST_F(WaveGeneratorLimit0Test, FifthAndTenthWavesEndWithALevelTwoBoss) {
    for (int run = 0; run < 20; ++run) {
        auto ten = generator.GenerateWave(10);
        // 42 ordinary monsters and the boss. Index 41 below is therefore the last ordinary one,
        // whose offset the boss must share.
        ASSERT_EQ(ten.size(), 43u);
        const auto& boss = ten.back();
        EXPECT_GE(boss.MonsterId, 16);
        EXPECT_LE(boss.MonsterId, 20);
        // The boss keeps level 2 although the ordinary monsters of this wave have level 10.
        EXPECT_EQ(boss.Level, 2);
        EXPECT_EQ(boss.Step, 0);
        EXPECT_EQ(boss.OffsetTime, ten[41].OffsetTime);
        EXPECT_EQ(generator.GenerateWave(5).back().Step, 0);
    }
    auto nine = generator.GenerateWave(9);
    EXPECT_EQ(nine.size(), 42u);
    for (const auto& m : nine) EXPECT_GT(m.Step, 0);
}

TEST_F(WaveGeneratorLimit0Test, WavesOutsideOneToTenAreRefused) {
    // 0 and 11 are the nearest numbers outside the range. The refused number is part of the
    // message, so it is built anew for each case.
    for (const int32_t wave : {0, -1, 11}) {
        try {
            generator.GenerateWave(wave);
            FAIL() << wave;
        } catch (const std::invalid_argument& e) {
            EXPECT_EQ(std::string(e.what()),
                      "wave number " + std::to_string(wave) + " is not legal");
        }
    }
}

TEST_F(WaveGeneratorLimit0Test, GoldenSecondWave) {
    engine::Random::Default().SetSeed(1);
    // The second step opens at 3.667, where the first one ended. Offsets here are neither rounded
    // to hundredths nor limited in their gaps: the last gap, from 7.023 to 11.408, is over 4
    // seconds.
    EXPECT_EQ(test::SpawnListText(generator.GenerateWave(2)),
              "1/2/1@0.000 1/2/1@1.781 1/2/1@2.400 1/2/1@3.105 1/2/1@3.667 "
              "2/2/2@3.667 2/2/2@4.489 2/2/2@6.139 2/2/2@7.023 2/2/2@11.408 ");
}

}  // namespace
}  // namespace ramparion
