/*
 * Checks the random generator for exact reproducibility, for the bounds of its integer and float
 * ranges and for even distribution. Seeds are fixed throughout, so a failure repeats on every run.
 * Integer ranges exclude their upper bound, while float ranges include both ends.
 */
#include "engine/core/Random.h"

#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <cstdint>

namespace engine {
namespace {

TEST(RandomTest, MatchesThePublishedPcg32Sequence) {
    Random r(42, 54);
    const uint32_t expected[] = {0xa15c02b7, 0x7b47f409, 0xba1d3330,
                                 0x83d2f293, 0xbfa4784b, 0xcbed606e};
    // Any change to the algorithm or its seeding breaks these values, and with them every sequence
    // that depends on a given seed.
    for (uint32_t e : expected) EXPECT_EQ(r.NextUInt(), e);
}

TEST(RandomTest, SameSeedSameSequenceAndReseedRestarts) {
    Random a(7), b(7), c(8);
    // Two seeds may agree on a single draw by chance, so one difference anywhere in 100 draws is
    // enough.
    bool differs = false;
    for (int i = 0; i < 100; ++i) {
        uint32_t x = a.NextUInt();
        EXPECT_EQ(x, b.NextUInt());
        differs |= x != c.NextUInt();
    }
    EXPECT_TRUE(differs);
    a.SetSeed(7);
    Random fresh(7);
    EXPECT_EQ(a.Range(0, 1000), fresh.Range(0, 1000));
    EXPECT_EQ(a.Seed(), 7u);
}

TEST(RandomTest, IntRangeBounds) {
    struct Case {
        int32_t a, b;
    };
    // The third row's width, 2^32 - 1, overflows a signed 32-bit subtraction. The last row holds a
    // single value, INT32_MAX - 1.
    const Case cases[] = {{0, 6}, {-3, 3}, {INT32_MIN, INT32_MAX}, {INT32_MAX - 1, INT32_MAX}};
    Random r(1);
    for (const auto& c : cases)
        for (int i = 0; i < 2000; ++i) {
            int32_t v = r.Range(c.a, c.b);
            ASSERT_GE(v, c.a);
            ASSERT_LT(v, c.b);
        }
}

TEST(RandomTest, EmptyIntRangeGivesTheLowerBound) {
    Random r(1);
    EXPECT_EQ(r.Range(5, 5), 5);
    // Reversed bounds count as empty and give the first argument; they are not swapped as they are
    // for floats.
    EXPECT_EQ(r.Range(5, 3), 5);
    EXPECT_EQ(r.Range(0, 1), 0);
}

TEST(RandomTest, IntRangeIsUniform) {
    Random r(99);
    std::array<int, 6> counts{};
    const int draws = 60000;
    for (int i = 0; i < draws; ++i) ++counts[static_cast<size_t>(r.Range(0, 6))];
    double chi = 0;
    // Each face is expected 10000 times. A count of 10100 adds 100 * 100 / 10000 = 1 to the sum.
    for (int n : counts) chi += (n - draws / 6.0) * (n - draws / 6.0) / (draws / 6.0);
    EXPECT_LT(chi, 20.5);  // 5 degrees of freedom, p = 0.001
}

TEST(RandomTest, FloatsStayInTheirRanges) {
    Random r(3);
    for (int i = 0; i < 5000; ++i) {
        float v = r.Value();
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
        double d = r.NextDouble();
        ASSERT_GE(d, 0.0);
        // Unlike Value, NextDouble never reaches 1.
        ASSERT_LT(d, 1.0);
        float f = r.Range(-2.5f, 7.0f);
        ASSERT_GE(f, -2.5f);
        ASSERT_LE(f, 7.0f);
        float rev = r.Range(7.0f, -2.5f);
        ASSERT_GE(rev, -2.5f);
        ASSERT_LE(rev, 7.0f);
    }
    EXPECT_EQ(r.Range(4.0f, 4.0f), 4.0f);
}

TEST(RandomTest, BothEndsOfAFloatRangeAreReachable) {
    // Seeds whose first 24-bit draw is all ones, and all zeros.
    const uint64_t topSeed = 6789416, bottomSeed = 10483741;
    EXPECT_EQ(Random(topSeed).Value(), 1.0f);
    EXPECT_EQ(Random(bottomSeed).Value(), 0.0f);
    // The top draw must give exactly 0.7f, without rounding past or short of the bound.
    EXPECT_EQ(Random(topSeed).Range(0.1f, 0.7f), 0.7f);
    EXPECT_EQ(Random(bottomSeed).Range(0.1f, 0.7f), 0.1f);
}

TEST(RandomTest, DefaultIsOneSharedGenerator) {
    Random& d = Random::Default();
    EXPECT_EQ(&d, &Random::Default());
    uint64_t saved = d.Seed();
    d.SetSeed(Random::DefaultSeed);
    Random copy(Random::DefaultSeed);
    EXPECT_EQ(d.NextUInt(), copy.NextUInt());
    // Restarts the earlier seed's sequence from its beginning; it does not resume where the
    // generator stood.
    d.SetSeed(saved);
}

}  // namespace
}  // namespace engine
