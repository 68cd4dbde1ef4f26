/*
 * Runs AdsChainDAO against one stored chain of three unclaimed rows, seeded before each test.
 * Claiming goes by the row's number and must leave its neighbours alone, and the countdown start
 * is stored on the chain itself.
 */
#include "data/storage/dao/AdsChainDAO.h"

#include <gtest/gtest.h>

#include "StorageFixture.h"
#include "data/storage/dao/RowNotFoundError.h"

namespace ramparion::DiskData {
namespace {

class AdsChainDAOTest : public test::StorageFixture {
  protected:
    void SetUp() override {
        auto chain = std::make_shared<AdsChain>();
        for (int n : {1, 2, 3}) {
            auto row = std::make_shared<AdsChainRow>();
            row->Row = n;
            chain->Rows.push_back(row);
        }
        Seed<AdsChain>({chain});
    }
    // Reads the flags afresh from storage, in chain order, so the tests see what was written and
    // not an object the DAO holds.
    std::vector<bool> Claimed() {
        std::vector<bool> out;
        auto chains = Rows<AdsChain>();
        for (const auto& r : chains[0]->Rows) out.push_back(r->IsClaimed);
        return out;
    }
};

TEST_F(AdsChainDAOTest, ClaimRowAndCountdown) {
    AdsChainDAO dao(files.Config());
    dao.ClaimRow(2);
    EXPECT_EQ(Claimed(), (std::vector<bool>{false, true, false}));
    const auto start = engine::DateTimeOffset::FromUnixTimeSeconds(1'700'000'000);
    dao.SetTimeStartCountdown(start);
    EXPECT_EQ(Rows<AdsChain>()[0]->TimeStartCountdownUtc, start);
}

TEST_F(AdsChainDAOTest, ClaimOfARowNumberNotInTheChainRaises) {
    // Row 4 is one past the seeded numbers; the refused claim must leave the stored data as it
    // was.
    const std::string before = Snapshot();
    AdsChainDAO dao(files.Config());
    EXPECT_THROW(dao.ClaimRow(4), RowNotFoundError);
    EXPECT_EQ(Snapshot(), before);
}

}  // namespace
}  // namespace ramparion::DiskData
