/*
 * Drives a three-row chain of claimable rewards whose countdown starts with the claim of the last
 * row. The start time is kept both in memory and in the database, and the remaining seconds follow
 * from it and the current clock. The tests move a fake clock and drop the singleton to stand for a
 * restart. LoadFromDb comes first in the tests that claim, as it fills Rows and the stored record.
 */
#include "state/GD_AdsChain.h"

#include <gtest/gtest.h>

#include <memory>

#include "StateFixture.h"
#include "data/storage/dao/RowNotFoundError.h"
#include "data/storage/records/AdsChain.h"
#include "engine/platform/FakeClock.h"
#include "state/GD_Player.h"

namespace ramparion {
namespace {

using engine::DateTime;
using engine::DateTimeKind;
using engine::DateTimeOffset;
using engine::TimeSpan;

// A chain of three rows on a clock whose zone is not UTC, so a local reading would show.
class AdsChainFixture : public test::StateFixture {
  protected:
    // The rows and the player's level must be in place before a load, because the rewards are
    // worked out from both.
    void SetUp() override {
        tables->AdsChainRowSO.SetRows({Row(1), Row(2), Row(3)});
        GD_Player::Instance().Level = 1;
        engine::Clock::SetCurrent(clock);
    }
    void TearDown() override { engine::Clock::SetCurrent(nullptr); }

    // The reward depends on the player's level: at level 1, within MaxLevel2, row 2 gives Amount2,
    // which is 200. At level 11, past MaxLevel3, it gives Amount, which is 300.
    static AdsChainRowSO::RowType Row(int32_t row) {
        AdsChainRowSO::RowType r;
        r.Row = row;
        r.ResourceId = 2;
        r.Amount = 300;
        r.MultiFactor = 3;
        r.Amount2 = 100 * row;
        r.MultiFactor2 = 1;
        r.MaxLevel2 = 5;
        r.Amount3 = 200;
        r.MultiFactor3 = 2;
        r.MaxLevel3 = 10;
        return r;
    }
    // Reads the start time from the database, not from the singleton. It needs a stored record, so
    // a load must have come before.
    DateTimeOffset StoredStart() { return Stored<DiskData::AdsChain>()[0]->TimeStartCountdownUtc; }
    static GD_AdsChain& chain() { return GD_AdsChain::Instance(); }

    std::shared_ptr<engine::FakeClock> clock = std::make_shared<engine::FakeClock>(
        DateTime(2025, 6, 1, 10, 0, 0, DateTimeKind::Utc), "Asia/Tokyo");
};

TEST_F(AdsChainFixture, AFreshChainHasNoCountdown) {
    chain().LoadFromDb();
    ASSERT_EQ(chain().Rows.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(chain().Rows[i].Row, static_cast<int32_t>(i + 1));
        EXPECT_FALSE(chain().Rows[i].IsClaimed);
        EXPECT_EQ(chain().Rows[i].Resource, GameData::Resource(2, 100 * (int64_t(i) + 1)));
    }
    // The minimum time stands for "no countdown", and it must read as zero seconds left.
    EXPECT_EQ(chain().TimeCountdown.UTCTimeSaveCache, DateTimeOffset::MinValue());
    EXPECT_TRUE(chain().TimeCountdown.IsZero());
    EXPECT_EQ(chain().TimeCountdown.SecondsUntilZero(), 0);
    EXPECT_EQ(StoredStart(), DateTimeOffset::MinValue());
}

TEST_F(AdsChainFixture, OnlyTheLastRowStartsTheCountdownOnUtcTime) {
    chain().LoadFromDb();
    // The clock moves after each early claim, so the last claim falls at 10:06 UTC and can't be
    // mistaken for the first one at 10:00.
    for (int32_t row : {1, 2}) {
        chain().ClaimRow(row, GameData::Resource(1, 7));
        EXPECT_EQ(chain().TimeCountdown.UTCTimeSaveCache, DateTimeOffset::MinValue()) << row;
        EXPECT_EQ(StoredStart(), DateTimeOffset::MinValue()) << row;
        clock->Advance(TimeSpan::FromMinutes(3));
    }
    const DateTimeOffset claimedAt = clock->UtcNowOffset();
    chain().ClaimRow(3, GameData::Resource(1, 7));
    EXPECT_TRUE(chain().TimeCountdown.UTCTimeSaveCache.EqualsExact(claimedAt));
    EXPECT_TRUE(StoredStart().EqualsExact(claimedAt));
    EXPECT_EQ(chain().TimeCountdown.SecondsUntilZero(), GD_AdsChain::TIME_COUNTDOWN_IN_SECONDS);

    // The countdown goes on across a restart and runs out eight hours after the last claim.
    clock->Advance(TimeSpan::FromHours(8) - TimeSpan::FromSeconds(1));
    // A new singleton knows nothing of the claim, so the one second left must come from the stored
    // start: 28800 seconds less 28799.
    GD_AdsChain::ResetForTest();
    chain().LoadFromDb();
    EXPECT_EQ(chain().TimeCountdown.SecondsUntilZero(), 1);
    clock->Advance(TimeSpan::FromSeconds(1));
    EXPECT_TRUE(chain().TimeCountdown.IsZero());
    chain().ResetAdsChain();
    EXPECT_EQ(chain().TimeCountdown.UTCTimeSaveCache, DateTimeOffset::MinValue());
    for (const auto& row : chain().Rows) EXPECT_FALSE(row.IsClaimed);
}

TEST_F(AdsChainFixture, AReloadShowsTheRewardDrawnForAClaimedRow) {
    chain().LoadFromDb();
    chain().ClaimRow(2, GameData::Resource(1, 999));
    EXPECT_EQ(chain().Rows[1].Resource, GameData::Resource(1, 999));
    EXPECT_TRUE(chain().Rows[1].IsClaimed);
    GD_AdsChain::ResetForTest();
    chain().LoadFromDb();
    // The claim mark is stored but the claimed reward is not, so the reload shows the table's 200
    // of resource 2 again.
    EXPECT_EQ(chain().Rows[1].Resource, GameData::Resource(2, 200));
    EXPECT_TRUE(chain().Rows[1].IsClaimed);
    EXPECT_FALSE(chain().Rows[0].IsClaimed);
}

TEST_F(AdsChainFixture, ARowOutsideTheChainChangesNothing) {
    chain().LoadFromDb();
    // A copy, so that the comparison after the throw can reveal a partial change.
    const auto before = chain().Rows;
    EXPECT_THROW(chain().ClaimRow(4, GameData::Resource(1, 7)), DiskData::RowNotFoundError);
    EXPECT_EQ(chain().Rows, before);
    EXPECT_EQ(chain().TimeCountdown.UTCTimeSaveCache, DateTimeOffset::MinValue());
}

TEST_F(AdsChainFixture, FreshRowsFollowThePlayersLevel) {
    GD_Player::Instance().Level = 11;
    const auto rows = GD_AdsChain::GetAdsChainRows_Reset();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].Resource.Amount, 300);
    EXPECT_EQ(rows[0].MultiFactor, 3);
}

}  // namespace
}  // namespace ramparion
