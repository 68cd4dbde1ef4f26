/*
 * Checks curves and eases as plain functions of time, with no Application or frames involved. The
 * curve tests build a TweenCurve from keys and sample it between, on and outside them. The ease
 * tests compare single samples with values worked out from the formulas, then sweep the enum to
 * check both ends.
 */
#include "engine/anim/TweenCurve.h"

#include <gtest/gtest.h>

#include "engine/anim/Ease.h"

namespace engine {
namespace {

TEST(TweenCurveTest, LinearCurveIsAStraightLine) {
    TweenCurve c = TweenCurve::Linear(0, 0, 1, 1);
    for (float t : {0.0f, 0.1f, 0.5f, 0.9f, 1.0f}) EXPECT_NEAR(c.Evaluate(t), t, 1e-5f);
}

TEST(TweenCurveTest, EaseInOutHasFlatEndsAndMeetsHalfWay) {
    TweenCurve c = TweenCurve::EaseInOut(0, 0, 1, 1);
    EXPECT_NEAR(c.Evaluate(0.5f), 0.5f, 1e-5f);
    EXPECT_LT(c.Evaluate(0.1f), 0.1f);
    EXPECT_GT(c.Evaluate(0.9f), 0.9f);
}

TEST(TweenCurveTest, HoldsEndValuesOutsideTheKeys) {
    // A key is time, value, incoming slope, outgoing slope. The constructor has to sort by time,
    // or the key at 1 would be taken for the start.
    TweenCurve c({{1, 5, 0, 0}, {0.2f, 2, 0, 0}});  // out of order on purpose
    EXPECT_EQ(c.keys().front().time, 0.2f);
    EXPECT_EQ(c.Evaluate(-3), 2.0f);
    EXPECT_EQ(c.Evaluate(0.2f), 2.0f);
    EXPECT_EQ(c.Evaluate(1), 5.0f);
    EXPECT_EQ(c.Evaluate(7), 5.0f);
    // A curve without keys evaluates to 0.
    EXPECT_EQ(TweenCurve().Evaluate(0.5f), 0.0f);
}

TEST(TweenCurveTest, KeyAtAnExistingTimeReplacesIt) {
    TweenCurve c = TweenCurve::Linear(0, 0, 1, 1);
    c.AddKey(1, 3);
    EXPECT_EQ(c.keys().size(), 2u);
    EXPECT_EQ(c.Evaluate(1), 3.0f);
}

struct EaseCase {
    Ease ease;
    float t;
    float expected;
};

class EaseValueTest : public ::testing::TestWithParam<EaseCase> {};

TEST_P(EaseValueTest, MatchesItsFormula) {
    EXPECT_NEAR(EvaluateEase(GetParam().ease, GetParam().t), GetParam().expected, 1e-5f);
}

// InOutQuad is sampled in both halves because each has its own formula: 2 * 0.25 * 0.25 = 0.125 at
// 0.25, and 1 - 2 * 0.25 * 0.25 = 0.875 at 0.75.
INSTANTIATE_TEST_SUITE_P(Eases, EaseValueTest,
                         ::testing::Values(EaseCase{Ease::Linear, 0.3f, 0.3f},
                                           EaseCase{Ease::InQuad, 0.5f, 0.25f},
                                           EaseCase{Ease::OutQuad, 0.5f, 0.75f},
                                           EaseCase{Ease::InOutQuad, 0.25f, 0.125f},
                                           EaseCase{Ease::InOutQuad, 0.75f, 0.875f},
                                           EaseCase{Ease::OutCubic, 0.5f, 0.875f},
                                           EaseCase{Ease::InOutSine, 0.5f, 0.5f},
                                           EaseCase{Ease::InOutSine, 0.25f, 0.1464466f},
                                           EaseCase{Ease::OutBounce, 0.5f, 0.765625f}));

TEST(EaseTest, EveryEaseStartsAtZeroAndEndsAtOne) {
    // The cast needs the Ease values to run without gaps from Linear to InOutBounce; an ease
    // placed outside that range is not covered here.
    for (int e = static_cast<int>(Ease::Linear); e <= static_cast<int>(Ease::InOutBounce); ++e) {
        SCOPED_TRACE(e);
        EXPECT_NEAR(EvaluateEase(static_cast<Ease>(e), 0.0f), 0.0f, 1e-6f);
        EXPECT_NEAR(EvaluateEase(static_cast<Ease>(e), 1.0f), 1.0f, 1e-6f);
        // Just before the end the value must already be near 1, which catches a formula that is
        // wrong and gets to 1 by a jump at the last moment.
        EXPECT_NEAR(EvaluateEase(static_cast<Ease>(e), 0.999f), 1.0f, 0.2f);
    }
}

TEST(EaseTest, OutBackOvershootsByAboutTenPercent) {
    float peak = 0;
    for (int i = 0; i <= 1000; ++i) peak = std::max(peak, EvaluateEase(Ease::OutBack, i / 1000.0f));
    EXPECT_NEAR(peak, 1.1f, 0.01f);
    EXPECT_NEAR(EvaluateEase(Ease::OutBack, 0.5f, 0.0f), 0.875f, 1e-5f);  // no overshoot: cubic
}

}  // namespace
}  // namespace engine
