/*
 * Checks the helpers that turn a number of steps and monster ids into timed spawns. GetListStep
 * splits the steps into shares, GetMonsterWithStep deals the shares to ids, and DrawStepMonster
 * uses them up one step at a time. PlaceStep then draws offsets for one step, and
 * CalculateOffsetTime smooths the gaps between them. Tests of random helpers seed the default
 * source themselves, since there is no fixture here.
 */
#include "battle/waves/WaveSteps.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <stdexcept>

#include "engine/core/Random.h"

namespace ramparion {
namespace {

// The expected shares have one entry per id, in ascending order, and add up to the number of
// steps.
struct SplitCase {
    int32_t ids;
    int32_t steps;
    std::vector<int32_t> shares;
};

TEST(WaveStepsTest, StepSplitGivesNearEqualSharesSmallestFirst) {
    // For 5 ids and 12 steps, 12 / 5 is 2 with 2 left over, so two ids get 3 steps and the other
    // three get 2. The case of 3 ids and 3 steps shows that equal counts are accepted.
    const SplitCase cases[] = {
        {4, 5, {1, 1, 1, 2}}, {5, 12, {2, 2, 2, 3, 3}},          {3, 3, {1, 1, 1}},
        {2, 3, {1, 2}},       {8, 22, {2, 2, 3, 3, 3, 3, 3, 3}}, {1, 7, {7}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(WaveSteps::GetListStep(c.ids, c.steps), c.shares) << c.ids << " over " << c.steps;
    }
}

TEST(WaveStepsTest, FewerStepsThanMonsterIdsIsRefused) {
    try {
        // With 3 steps for 4 ids, one id would be left without a step.
        WaveSteps::GetListStep(4, 3);
        FAIL() << "no error";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "total step must > numMonsterIds");
    }
}

TEST(WaveStepsTest, AssignmentHandsOutEveryShareOnceInIdOrder) {
    engine::Random::Default().SetSeed(7);
    const std::vector<int32_t> ids = {2, 5, 9, 11};
    const std::vector<int32_t> shares = {1, 1, 1, 2};
    // Marks the positions that ever received the share of 2. The 60 runs give each of the four a
    // chance, and the fixed seed makes the outcome the same on every execution.
    bool sawTwoOnDifferentIds[4] = {};
    for (int run = 0; run < 60; ++run) {
        auto assigned = WaveSteps::GetMonsterWithStep(ids, shares);
        ASSERT_EQ(assigned.size(), 4u);
        std::vector<int32_t> got;
        for (size_t i = 0; i < assigned.size(); ++i) {
            EXPECT_EQ(assigned[i].MonsterId, ids[i]);
            got.push_back(assigned[i].TotalStep);
            if (assigned[i].TotalStep == 2) sawTwoOnDifferentIds[i] = true;
        }
        // The shares are dealt in random order, so they are sorted before comparing. That still
        // catches a share that is lost or dealt twice.
        std::sort(got.begin(), got.end());
        EXPECT_EQ(got, shares);
    }
    // Which id gets the double share is random.
    EXPECT_EQ(std::count(std::begin(sawTwoOnDifferentIds), std::end(sawTwoOnDifferentIds), true),
              4);
}

TEST(WaveStepsTest, AssignmentRefusesMismatchedLengths) {
    try {
        WaveSteps::GetMonsterWithStep({1, 2, 3}, {1, 2});
        FAIL() << "no error";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "length of monsterIds different list step");
    }
}

TEST(WaveStepsTest, StepDrawUsesUpEachMonstersStepsExactly) {
    engine::Random::Default().SetSeed(3);
    // The draws change this list: a monster's remaining steps go down, and it leaves the list when
    // none remain. 2 + 1 + 3 steps allow exactly six draws.
    std::vector<WaveSteps::MonsterWithStep> monsters = {{1, 2}, {4, 1}, {8, 3}};
    std::map<int32_t, int> drawn;
    for (int i = 0; i < 6; ++i) ++drawn[WaveSteps::DrawStepMonster(monsters)];
    EXPECT_TRUE(monsters.empty());
    EXPECT_EQ(drawn, (std::map<int32_t, int>{{1, 2}, {4, 1}, {8, 3}}));
    // A seventh draw has nothing to choose from and must throw.
    EXPECT_THROW(WaveSteps::DrawStepMonster(monsters), std::logic_error);
}

TEST(WaveStepsTest, PlacementOpensOnStartAndShiftsAllButTheLast) {
    engine::Random::Default().SetSeed(11);
    for (int run = 0; run < 50; ++run) {
        std::vector<MonsterForSpawn> step(6);
        const float start = 12.5f;
        const float last = WaveSteps::PlaceStep(step, start, 10);
        EXPECT_FLOAT_EQ(step.front().OffsetTime, start);
        // The returned value is what a caller can pass as the start of the next step, so it must
        // equal the stored offset exactly.
        EXPECT_EQ(last, step.back().OffsetTime);
        EXPECT_LE(last, start + 10);
        EXPECT_GE(last, start);
        for (size_t i = 1; i < step.size(); ++i)
            EXPECT_LE(step[i - 1].OffsetTime, step[i].OffsetTime);
    }
}

TEST(WaveStepsTest, LoneMonsterKeepsItsDrawnOffset) {
    engine::Random::Default().SetSeed(5);
    std::vector<MonsterForSpawn> step(1);
    const float last = WaveSteps::PlaceStep(step, 4, 10);
    // The same seed replays the same draw. Exact equality shows that a lone monster keeps its
    // first draw from 4 to 4 + 10 and is not moved to the start, unlike the first monster of a
    // larger step.
    engine::Random::Default().SetSeed(5);
    const float drawn = engine::Random::Default().Range(4.0f, 14.0f);
    EXPECT_EQ(last, drawn);
}

MonsterForSpawn At(float offset, int32_t id = 1) {
    return {id, 1, 1, offset};
}

TEST(WaveStepsTest, GapSmoothingSortsRoundsAndClampsGaps) {
    // Drawn out of order: sorted they are 3.125 (ties to even: 3.12), 3.3, 6.0, 6.7, 7.0.
    std::vector<MonsterForSpawn> list = {At(6.0f, 3), At(3.125f, 1), At(7.0f, 5), At(3.3f, 2),
                                         At(6.7f, 4)};
    auto out = WaveSteps::CalculateOffsetTime(list, 3.0f);
    ASSERT_EQ(out.size(), 5u);
    // The ids were given in drawn order 3, 1, 5, 2, 4, so these two checks show that whole
    // monsters are sorted, not just their offsets.
    EXPECT_EQ(out[0].MonsterId, 1);
    EXPECT_EQ(out[4].MonsterId, 5);
    // The first monster moves to the start. Gaps in the middle are taken between the sorted,
    // rounded draws and added to the moved offset before: 6.0 - 3.3 = 2.7 is cut to 2, and 3.5 + 2
    // = 5.5.
    EXPECT_FLOAT_EQ(out[0].OffsetTime, 3.0f);
    EXPECT_FLOAT_EQ(out[1].OffsetTime, 3.5f);  // gap 0.18 raised to 0.5
    EXPECT_FLOAT_EQ(out[2].OffsetTime, 5.5f);  // gap 2.7 cut to 2
    EXPECT_FLOAT_EQ(out[3].OffsetTime, 6.2f);  // gap 0.7 kept
    EXPECT_FLOAT_EQ(out[4].OffsetTime, 7.0f);  // 7.0 - 6.2 = 0.8 kept
}

TEST(WaveStepsTest, GapSmoothingLastOffsetIsMeasuredFromTheNewPrevious) {
    // The last monster's gap is taken against the moved previous offset, not the drawn one.
    auto out = WaveSteps::CalculateOffsetTime({At(0), At(10), At(10.5f)}, 0);
    EXPECT_FLOAT_EQ(out[1].OffsetTime, 2.0f);
    // 10.5 - 2.0 = 8.5 is cut to 2, which gives 4.0. Measured from the drawn 10 the gap would be
    // 0.5 and the result 2.5.
    EXPECT_FLOAT_EQ(out[2].OffsetTime, 4.0f);
    auto two = WaveSteps::CalculateOffsetTime({At(5.2f), At(5.3f)}, 5);
    EXPECT_FLOAT_EQ(two[0].OffsetTime, 5.0f);
    // With two monsters the second is also the last: 5.3 - 5.0 = 0.3 is raised to 0.5.
    EXPECT_FLOAT_EQ(two[1].OffsetTime, 5.5f);
}

TEST(WaveStepsTest, RoundingIsToHundredthsWithTiesToEven) {
    // 0.125 and 0.375 are exact in binary, so they are true ties: 12.5 goes to 12 and 37.5 to 38.
    // Rounding halves up would give 0.13 for the first.
    EXPECT_FLOAT_EQ(WaveSteps::RoundHundredths(0.125f), 0.12f);
    EXPECT_FLOAT_EQ(WaveSteps::RoundHundredths(0.375f), 0.38f);
    EXPECT_FLOAT_EQ(WaveSteps::RoundHundredths(2.3449f), 2.34f);
    EXPECT_FLOAT_EQ(WaveSteps::RoundHundredths(-1.005f), -1.0f);
}

TEST(WaveStepsTest, GapSmoothingNeedsTwoMonsters) {
    // One monster has no gap, so callers must deal with a step of one before smoothing.
    EXPECT_THROW(WaveSteps::CalculateOffsetTime({At(1)}, 0), std::invalid_argument);
}

}  // namespace
}  // namespace ramparion
