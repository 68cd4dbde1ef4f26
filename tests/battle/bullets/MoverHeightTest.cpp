/*
 * Checks the height arithmetic of flying bullets on plain vectors, without a scene. One test runs
 * a table of shots through AdjustedHeight, the other samples a parabola at its middle, its end and
 * beyond.
 */
#include <gtest/gtest.h>

#include "battle/bullets/EnemyAimedBulletMover.h"
#include "battle/bullets/MathParabola.h"

namespace ramparion {
namespace {

using engine::Vector3;

struct HeightCase {
    const char* what;
    Vector3 fire, aim;
    float flyTime;
    float expected;
};

// Min 0.2, max 0.8: the long-shot rule gives 0.2 + 0.6 x flight time.
TEST(EnemyAimedBulletMoverHeight, FollowsTheShortShotTableAndTheFlightTimeRule) {
    // The 8-away shot takes its height from the flight time, 0.2 + 0.6 x 0.4 = 0.44. So does the
    // upward shot although it is close: 0.2 + 0.6 x 0.1 = 0.26.
    const HeightCase cases[] = {
        {"from 2 high, 5 away, 1.2 lower", {0, 2, 0}, {0, 0.8f, 5}, 0.25f, -0.5f},
        {"from 2 high, 2 away, 1.2 lower", {0, 2, 0}, {0, 0.8f, 2}, 0.1f, -1.0f},
        {"from 2 high, 8 away: long shot", {0, 2, 0}, {0, 0.8f, 8}, 0.4f, 0.2f + 0.6f * 0.4f},
        {"1.5 lower, 4 away", {0, 2, 0}, {4, 0.5f, 0}, 0.2f, -1.0f},
        {"1.5 lower, 2 away", {0, 2, 0}, {2, 0.5f, 0}, 0.1f, -1.5f},
        {"0.5 lower, 1 away", {0, 1, 0}, {1, 0.5f, 0}, 0.05f, -0.5f},
        {"level, 3 away", {0, 1, 0}, {0, 1, 3}, 0.15f, 0.5f},
        {"level, 6 away", {0, 1, 0}, {6, 1, 0}, 0.3f, 0.5f},
        {"aiming upward, close", {0, 0.5f, 0}, {0, 1, 2}, 0.1f, 0.2f + 0.6f * 0.1f},
    };
    for (const HeightCase& c : cases)
        EXPECT_FLOAT_EQ(EnemyAimedBulletMover::AdjustedHeight(c.fire, c.aim, c.flyTime, 0.2f, 0.8f),
                        c.expected)
            << c.what;
}

// The expected lift fits 4 x height x t x (1 - t). With height 2 that is 2 at t = 0.5, 0 at t = 1
// and 4 x 2 x 1.5 x -0.5 = -6 at t = 1.5, while z stays clamped at 10.
TEST(MathParabola, ClampsTheLineButNotTheLift) {
    Vector3 a{0, 0, 0}, b{0, 0, 10};
    EXPECT_TRUE(Vector3::Approximately(MathParabola::Parabola(a, b, 2, 0.5f), {0, 2, 5}));
    EXPECT_TRUE(Vector3::Approximately(MathParabola::Parabola(a, b, 2, 1), b));
    // Past the end the point stays over the end and sinks below it.
    EXPECT_TRUE(Vector3::Approximately(MathParabola::Parabola(a, b, 2, 1.5f), {0, -6, 10}));
}

}  // namespace
}  // namespace ramparion
