/*
 * Exercises static helpers for random picks, date text, reachability, screen side bars, lists,
 * colour text and localisation keys. Where the default random generator is seeded, the tests still
 * assert properties that hold for whatever is drawn, not particular values. The reachability and
 * screen tests replace process-wide state and put it back or clear it at the end, because later
 * tests share it.
 */
#include "framework/Helper.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/platform/Platform.h"
#include "framework/ColorExtension.h"
#include "framework/FormatException.h"
#include "framework/IAccountState.h"
#include "framework/IListExtension.h"
#include "framework/LocalizationHelper.h"

namespace ramparion {
namespace {

// Both bounds are inclusive, so 1 to 5 holds exactly five values. Asking for all of them leaves
// nothing to choose, and they come back in their original order.
TEST(HelperRandomTest, WholeRangeInAscendingOrder) {
    EXPECT_EQ(Helper::GetRandom(1, 5, 5), (std::vector<int32_t>{1, 2, 3, 4, 5}));
    EXPECT_EQ(Helper::GetRandom({7, 8, 9}, 3), (std::vector<int32_t>{7, 8, 9}));
}

TEST(HelperRandomTest, TooSmallRangeOrArrayThrows) {
    // The range 1 to 5 has five values, so a sixth distinct pick cannot exist.
    EXPECT_THROW(Helper::GetRandom(1, 5, 6), std::invalid_argument);
    try {
        Helper::GetRandom({7, 8, 9}, 4);
        ADD_FAILURE();
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "count must be less than arr length");
    }
}

TEST(HelperRandomTest, RangePicksAreDistinctInDrawOrderArrayPicksInArrayOrder) {
    engine::Random::Default().SetSeed(99);
    // A single draw of four can come out ascending by chance, so the flag collects evidence over
    // all 50 rounds and is checked once after the loop.
    bool sawUnsorted = false;
    for (int round = 0; round < 50; ++round) {
        const auto picks = Helper::GetRandom(10, 19, 4);
        ASSERT_EQ(picks.size(), 4u);
        // A set drops duplicates, so a size of 4 proves that the four picks differ.
        EXPECT_EQ(std::set<int32_t>(picks.begin(), picks.end()).size(), 4u);
        for (int32_t p : picks) EXPECT_TRUE(p >= 10 && p <= 19) << p;
        sawUnsorted = sawUnsorted || !std::is_sorted(picks.begin(), picks.end());

        // The array is descending so that array order and ascending value order cannot be
        // confused: picks 50, 30, 10 sit at positions 0, 2, 4.
        const std::vector<int32_t> arr{50, 40, 30, 20, 10};
        const auto fromArr = Helper::GetRandom(arr, 3);
        ASSERT_EQ(fromArr.size(), 3u);
        // Array order: each pick sits later in `arr` than the one before.
        std::vector<size_t> positions;
        for (int32_t v : fromArr)
            positions.push_back(
                static_cast<size_t>(std::find(arr.begin(), arr.end(), v) - arr.begin()));
        EXPECT_TRUE(std::is_sorted(positions.begin(), positions.end()));
        // The sorted check accepts equal neighbours, so distinct positions need this separate
        // check.
        EXPECT_EQ(std::set<size_t>(positions.begin(), positions.end()).size(), 3u);
    }
    EXPECT_TRUE(sawUnsorted);
}

TEST(HelperDateTest, RoundTripAndStrictPattern) {
    const engine::DateTime moment(2026, 3, 7, 9, 5, 1);
    EXPECT_EQ(Helper::Datetime_ToString(moment), "2026-03-07T09:05:01");
    EXPECT_EQ(Helper::Datetime_ParseFromString("2026-03-07T09:05:01"), moment);
    EXPECT_EQ(Helper::Datetime_ToString(engine::DateTime(1, 1, 1)), "0001-01-01T00:00:00");
    // Each text breaks the pattern in one way: a space as separator, a trailing zone letter,
    // missing seconds, month 13, and no text at all.
    for (const std::string bad : {"2026-03-07 09:05:01", "2026-03-07T09:05:01Z", "2026-03-07T09:05",
                                  "2026-13-07T09:05:01", ""}) {
        EXPECT_THROW(Helper::Datetime_ParseFromString(bad), FormatException) << bad;
    }
}

class FakeAccount : public IAccountState {
  public:
    std::string token;
    std::string Token() const override { return token; }
};

TEST(HelperReachTest, ReachabilityAndToken) {
    FakeAccount account;
    IAccountState::SetProvider(&account);
    engine::SetReachabilityForTest(engine::NetworkReachability::ReachableViaCarrierDataNetwork);
    EXPECT_TRUE(Helper::HaveInternetReach());
    // The network is reachable but the token is still empty, which counts as having none.
    EXPECT_FALSE(Helper::HaveInternetReachAndToken());
    account.token = "t0k";
    EXPECT_TRUE(Helper::HaveInternetReachAndToken());
    engine::SetReachabilityForTest(engine::NetworkReachability::NotReachable);
    // The token is still set here, so only the lost network turns the combined check false.
    EXPECT_FALSE(Helper::HaveInternetReach());
    EXPECT_FALSE(Helper::HaveInternetReachAndToken());
    // The account is a local object, so the provider has to be cleared before it goes out of scope
    // or the static pointer would dangle.
    IAccountState::SetProvider(nullptr);
    engine::SetReachabilityForTest(std::nullopt);
}

// The result is zero at 16:9, positive on wider screens and negative on narrower ones such as 4:3.
// Doubling the first argument halves the width: 240.988 / 2 = 120.494.
TEST(HelperScreenTest, SideBarWidth) {
    EXPECT_FLOAT_EQ(Helper::GetLeftWidthOverlayAspectRatio(1, 1920, 1080), 0);
    EXPECT_NEAR(Helper::GetLeftWidthOverlayAspectRatio(1, 2400, 1080), 240.988f, 1e-3f);
    EXPECT_NEAR(Helper::GetLeftWidthOverlayAspectRatio(2, 2400, 1080), 120.494f, 1e-3f);
    EXPECT_LT(Helper::GetLeftWidthOverlayAspectRatio(1, 1440, 1080), 0);
    const auto before = engine::ScreenSize();
    engine::SetScreenSize(2400, 1080);
    // This overload takes its size from the current screen, so it must match the explicit 2400 x
    // 1080 result.
    EXPECT_NEAR(Helper::GetLeftWidthOverlayAspectRatio(1), 240.988f, 1e-3f);
    engine::SetScreenSize(before.width, before.height);
    // 1366 x 768 is 1.77864..., which rounds to 1.7786, not 16:9.
    EXPECT_NE(Helper::GetLeftWidthOverlayAspectRatio(1, 1366, 768), 0);
}

TEST(IListExtensionTest, ChecksAndErrors) {
    std::vector<int> empty, three{1, 2, 3};
    EXPECT_TRUE(IListExtension::IsEmpty(empty));
    EXPECT_FALSE(IListExtension::IsEmpty(three));
    // Valid indexes of a three-element list are 0 to 2, so -1 and the size itself both count as
    // outside.
    EXPECT_TRUE(IListExtension::IsIndexOutOfList(three, -1));
    EXPECT_TRUE(IListExtension::IsIndexOutOfList(three, 3));
    EXPECT_FALSE(IListExtension::IsIndexOutOfList(three, 2));
    EXPECT_TRUE(IListExtension::IsNull<int>(nullptr));
    EXPECT_TRUE(IListExtension::IsNullOrEmpty(&empty));
    EXPECT_FALSE(IListExtension::IsNullOrEmpty(&three));
    try {
        IListExtension::RandomItem(empty);
        ADD_FAILURE();
    } catch (const std::out_of_range& e) {
        EXPECT_STREQ(e.what(), "Cannot select a random item from an empty list");
    }
    try {
        IListExtension::RemoveRandom(empty);
        ADD_FAILURE();
    } catch (const std::out_of_range& e) {
        EXPECT_STREQ(e.what(), "Cannot remove a random item from an empty list");
    }
}

TEST(IListExtensionTest, RandomRemovalAndShuffleKeepTheElements) {
    engine::Random::Default().SetSeed(5);
    std::vector<int> items{1, 2, 3, 4, 5, 6, 7, 8};
    IListExtension::Shuffle(items);
    // Sorting a copy compares the contents without assuming any order, since a shuffle may produce
    // every arrangement, including the original one.
    std::vector<int> sorted = items;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));

    const int removed = IListExtension::RemoveRandom(items);
    EXPECT_EQ(items.size(), 7u);
    // The values are distinct, so a count of zero proves that the returned value is the one that
    // was erased.
    EXPECT_EQ(std::count(items.begin(), items.end(), removed), 0);
    IListExtension::Swap(items, 0, 6);
    // Seven elements remain after the removal, so 6 is the last valid index and 7 throws.
    EXPECT_THROW(IListExtension::Swap(items, 0, 7), std::out_of_range);
}

TEST(SmallHelpersTest, ColoursAndLocalisationKeys) {
    // Half intensity is 0.5 * 255 = 127.5, which is rounded up to 128, or 80 in hexadecimal.
    EXPECT_EQ(ColorExtension::ToHtmlStringRGB({1, 0.5f, 0}), "FF8000");
    // Alpha is left out of the text, so a fully transparent colour still gives six digits.
    EXPECT_EQ(ColorExtension::ToHtmlStringRGB({0, 0, 0, 0}), "000000");
    EXPECT_EQ(ColorExtension::WithAlpha({1, 1, 1, 1}, 0).a, 0);
    // Spaces are removed from the name before it is placed between the prefix and the suffix.
    EXPECT_EQ(LocalizationHelper::GetKey_ResourceName("Auto Battle Second"),
              "Resource_AutoBattleSecond_Name");
    EXPECT_EQ(LocalizationHelper::GetKey_ResourceDesc("Gold"), "Resource_Gold_Desc");
}

}  // namespace
}  // namespace ramparion
