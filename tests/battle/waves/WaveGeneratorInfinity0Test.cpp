/*
 * Checks the endless waves that are built from bands in code, from wave 10 upwards. A band gives
 * the step count, monster count, number of ids and seconds per step, and the first test measures
 * generated lists against it. Bosses carry step 0, so test::Steps hides them and they are checked
 * at the end of the list. The default random source is reseeded before a test starts, and the
 * golden test sets its own seed.
 */
#include "battle/waves/WaveGeneratorInfinity0.h"

#include <gtest/gtest.h>

#include <set>
#include <stdexcept>

#include "SpawnListText.h"
#include "engine/core/Random.h"

namespace ramparion {
namespace {

class WaveGeneratorInfinity0Test : public ::testing::Test {
  protected:
    void SetUp() override { engine::Random::Default().SetSeed(99); }
    WaveGeneratorInfinity0 generator;
};

TEST_F(WaveGeneratorInfinity0Test, StepsFollowTheWavesBand) {
    // Waves 10 and 11 are both here because wave 10 is the lowest one accepted and also ends with
    // a boss, which Steps leaves out of the count.
    for (const int32_t wave : {10, 11, 31, 61, 81, 101, 201, 301, 801}) {
        const auto band = WaveGeneratorInfinity0::BandOf(wave);
        auto list = generator.GenerateWave(wave);
        auto steps = test::Steps(list);
        ASSERT_EQ(static_cast<int32_t>(steps.size()), band.TotalSteps) << wave;
        const int32_t base = band.TotalMonsters / band.TotalSteps;
        // A fifth of the step size, cut to a whole number. Wave 11 has a base of 20, so the spread
        // is 4 and a step may hold 16 to 24 monsters.
        const int32_t spread = static_cast<int32_t>(base * 0.2);
        std::set<int32_t> ids;
        float start = 0;
        for (const auto& [number, step] : steps) {
            EXPECT_GE(static_cast<int32_t>(step.size()), base - spread) << wave;
            EXPECT_LE(static_cast<int32_t>(step.size()), base + spread) << wave;
            EXPECT_EQ(step.front().OffsetTime, start);
            EXPECT_LE(step.back().OffsetTime, start + 1.1f * band.SecondsPerStep + 1e-3f);
            for (const auto& m : step) {
                EXPECT_EQ(m.MonsterId, step.front().MonsterId) << "one monster id per step";
                EXPECT_EQ(m.Level, wave);
                EXPECT_GE(m.MonsterId, 1);
                EXPECT_LE(m.MonsterId, 15);
            }
            ids.insert(step.front().MonsterId);
            start = step.back().OffsetTime;
        }
        // Every id drawn for the wave gets at least one step.
        EXPECT_EQ(static_cast<int32_t>(ids.size()), band.NumMonsterIds) << wave;
        test::ExpectStepOrder(list);
    }
}

TEST_F(WaveGeneratorInfinity0Test, BossesCloseEveryFifthWaveAtTheirTableLevel) {
    struct Case {
        int32_t wave;
        int32_t bossLevel;
    };
    // A boss does not always have the wave's number as its level: wave 15 gives 3 and wave 100
    // gives 75, while waves 10, 145 and 1000 give their own number.
    for (const Case c : {Case{10, 10}, Case{15, 3}, Case{20, 5}, Case{95, 70}, Case{100, 75},
                         Case{145, 145}, Case{150, 150}, Case{1000, 1000}}) {
        auto list = generator.GenerateWave(c.wave);
        const auto& boss = list.back();
        EXPECT_EQ(boss.Step, 0) << c.wave;
        EXPECT_EQ(boss.Level, c.bossLevel) << c.wave;
        EXPECT_GE(boss.MonsterId, 16);
        EXPECT_LE(boss.MonsterId, 20);
        // The boss comes at the same moment as the last ordinary monster, which stands just before
        // it in the list.
        EXPECT_EQ(boss.OffsetTime, list[list.size() - 2].OffsetTime);
    }
    for (const int32_t wave : {11, 16, 149}) EXPECT_NE(generator.GenerateWave(wave).back().Step, 0);
}

TEST_F(WaveGeneratorInfinity0Test, WavesBelowTenAreRefused) {
    try {
        generator.GenerateWave(9);
        FAIL();
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "wave number 9 is not legal");
    }
}

TEST_F(WaveGeneratorInfinity0Test, GoldenEleventhWave) {
    engine::Random::Default().SetSeed(1);
    auto list = generator.GenerateWave(11);
    EXPECT_EQ(list.size(), 92u);
    EXPECT_EQ(test::SpawnListText(list, 4), "6/11/1@0.000 6/11/1@1.348 6/11/1@3.732 6/11/1@5.551 ");
    // The first four entries are readable when they differ, and the digest covers all 92. It
    // hashes the printed text, so a change that vanishes in rounding to milliseconds is not
    // noticed.
    EXPECT_EQ(test::SpawnListDigest(list), 7842988958786731783ull);
}

}  // namespace
}  // namespace ramparion
