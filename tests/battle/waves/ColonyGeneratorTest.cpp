/*
 * Generates colonies from fixed seeds and checks the resulting spawn lists: their steps, sizes,
 * levels, offsets and refusals. The fixture reseeds the shared default random source before a test
 * body runs, so a failing draw can be repeated. Lists go through test::Steps, which groups
 * monsters by step number and leaves out step 0. The band test compares lists with the generator's
 * own static helpers, while the golden test pins the exact draws.
 */
#include "battle/waves/ColonyGenerator.h"

#include <gtest/gtest.h>

#include <set>
#include <stdexcept>

#include "SpawnListText.h"
#include "engine/core/Random.h"

namespace ramparion {
namespace {

class ColonyGeneratorTest : public ::testing::Test {
  protected:
    void SetUp() override { engine::Random::Default().SetSeed(5); }
    ColonyGenerator generator;
};

TEST_F(ColonyGeneratorTest, FirstColonyIsThreeStepsOfTwoMonsterKinds) {
    for (int run = 0; run < 30; ++run) {
        auto list = generator.GenerateColony(1);
        // The first band has 20 monsters for 3 steps, which is 6 per step in whole numbers. With 5
        // to 7 allowed per step, the whole list holds 15 to 21.
        EXPECT_GE(list.size(), 15u);
        EXPECT_LE(list.size(), 21u);
        auto steps = test::Steps(list);
        ASSERT_EQ(steps.size(), 3u);
        std::set<int32_t> ids;
        float start = 0;
        for (const auto& [number, step] : steps) {
            EXPECT_GE(step.size(), 5u);
            EXPECT_LE(step.size(), 7u);
            // Compared exactly: a step must open on the very offset of the previous step's last
            // monster, not on one worked out again.
            EXPECT_EQ(step.front().OffsetTime, start);
            EXPECT_LE(step.back().OffsetTime, start + 6.5f + 1e-4f);
            EXPECT_GE(step.back().OffsetTime, start);
            ids.insert(step.front().MonsterId);
            start = step.back().OffsetTime;
        }
        EXPECT_EQ(ids.size(), 2u);
        for (const auto& m : list) {
            EXPECT_EQ(m.Level, 12);
            // Steps drops monsters of step 0, so a boss would slip past the checks above. This
            // walks the whole list instead.
            EXPECT_NE(m.Step, 0) << "a colony has no boss";
        }
        test::ExpectStepOrder(list);
    }
}

TEST_F(ColonyGeneratorTest, BandsGrowWithTheColonyId) {
    struct Case {
        int32_t colony, ids, total, steps;
    };
    // The cases sit on band edges: colony 10 still has 20 monsters, colony 11 already 40.
    for (const Case c :
         {Case{1, 2, 20, 3}, Case{10, 2, 20, 3}, Case{11, 2, 40, 3}, Case{21, 3, 60, 5},
          Case{41, 4, 150, 8}, Case{51, 5, 250, 12}, Case{71, 6, 250, 20}, Case{91, 6, 250, 36}}) {
        const auto band = ColonyGenerator::BandOf(c.colony);
        EXPECT_EQ(band.NumMonsterIds, c.ids) << c.colony;
        EXPECT_EQ(band.TotalMonsters, c.total) << c.colony;
        EXPECT_EQ(band.TotalSteps, c.steps) << c.colony;
        auto list = generator.GenerateColony(c.colony);
        EXPECT_EQ(static_cast<int32_t>(test::Steps(list).size()), c.steps);
        EXPECT_EQ(list.front().Level, ColonyGenerator::GetLevelSpawnUnitByColonyId(c.colony));
    }
    // The loop compares levels with the helper itself, so one value is pinned outright: 3 x 12 =
    // 36.
    EXPECT_EQ(ColonyGenerator::GetLevelSpawnUnitByColonyId(3), 36);
}

TEST_F(ColonyGeneratorTest, ColonyIdsBelowOneAreRefused) {
    for (const int32_t colony : {0, -4}) {
        try {
            generator.GenerateColony(colony);
            // Without this, a call that returns normally would let the test pass.
            FAIL();
        } catch (const std::invalid_argument& e) {
            EXPECT_EQ(std::string(e.what()),
                      "colonyId " + std::to_string(colony) + " is not legal");
        }
    }
}

TEST_F(ColonyGeneratorTest, GoldenFirstColony) {
    // Replaces the seed from SetUp. The text depends on the number and order of draws, so an extra
    // draw in the generator changes it even when the bands stay the same.
    engine::Random::Default().SetSeed(1);
    EXPECT_EQ(test::SpawnListText(generator.GenerateColony(1)),
              "10/12/1@0.000 10/12/1@0.316 10/12/1@0.753 10/12/1@2.439 10/12/1@4.117 "
              "12/12/2@4.117 12/12/2@5.833 12/12/2@6.780 12/12/2@7.256 12/12/2@7.359 "
              "12/12/2@8.335 12/12/3@8.335 12/12/3@9.414 12/12/3@9.821 12/12/3@9.822 "
              "12/12/3@13.128 12/12/3@13.331 12/12/3@13.779 ");
}

}  // namespace
}  // namespace ramparion
