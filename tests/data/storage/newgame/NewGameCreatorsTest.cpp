/*
 * Runs the creators that write a new player's records into the database and checks the rows they
 * leave behind. A test seeds old rows or replaces config tables where it needs to, hands a creator
 * to Run, which calls it inside a single Write, and then reads the stored records back through
 * Rows. The fixture's clock and time zone are fixed, so date expectations can be exact, and the
 * wave test seeds the shared random generator itself.
 */
#include "data/storage/newgame/NewGameCreators.h"

#include <gtest/gtest.h>

#include "NewGameFixture.h"
#include "battle/waves/WaveGenerator.h"
#include "data/storage/records/AdsChain.h"
#include "data/storage/records/AdsChainRow.h"
#include "data/storage/records/DailyReward.h"
#include "data/storage/records/DailyRewardDay.h"
#include "data/storage/records/DailyRewardDayResource.h"
#include "data/storage/records/Inventory.h"
#include "data/storage/records/LuckyWheel.h"
#include "data/storage/records/LuckyWheelSlot.h"
#include "data/storage/records/MonsterWave.h"
#include "data/storage/records/MonsterWaveSpawnUnit.h"
#include "data/storage/records/Player.h"
#include "data/storage/records/Tutorial.h"
#include "data/storage/records/TutorialStep.h"

namespace ramparion::DiskData {
namespace {

class NewGameCreatorsTest : public test::NewGameFixture {
  protected:
    // The database handle lives only as long as this call, so successive runs within a test meet
    // through the stored rows and not through a shared object.
    void Run(void (*creator)(Database&)) {
        Database db = Database::Open(files.Config());
        db.Write([&] { creator(db); });
    }
};

TEST_F(NewGameCreatorsTest, InventoryIsReplacedByZeroRows) {
    // An old row for resource 2 with amount 900 stands in the table first, so a creator that only
    // added rows would be caught.
    Seed(std::vector{Make<Inventory>([](Inventory& i) {
        i.ResourceId = 2;
        i.Amount = 900;
    })});
    Run(&NewGameCreators::CreateNInsertNew_Inventory);
    auto rows = Rows<Inventory>();
    // A seeded row that survived would show up either as a seventh row here or as a nonzero amount
    // in the loop below.
    ASSERT_EQ(rows.size(), 6u);
    for (const auto& row : rows) EXPECT_EQ(row->Amount, 0);
}

TEST_F(NewGameCreatorsTest, ScheduleCreatorsEmptyTheirChildTables) {
    // The second pass meets the rows of the first. Child rows left behind would make a child table
    // larger than the number of children reachable from its one parent, which is what the checks
    // below compare.
    for (int run = 0; run < 2; ++run) {
        // The cast spells out the signature that is meant, the one taking nothing but the
        // database.
        Run(static_cast<void (*)(Database&)>(&NewGameCreators::CreateNInsertNew_AdsChain));
        Run(static_cast<void (*)(Database&)>(&NewGameCreators::CreateNInsertNew_DailyReward));
        Run(static_cast<void (*)(Database&)>(&NewGameCreators::CreateNInsertNew_LuckyWheel));
    }
    ASSERT_EQ(Rows<AdsChain>().size(), 1u);
    EXPECT_EQ(Rows<AdsChainRow>().size(), Rows<AdsChain>()[0]->Rows.size());
    ASSERT_EQ(Rows<DailyReward>().size(), 1u);
    const auto reward = Rows<DailyReward>()[0];
    EXPECT_EQ(Rows<DailyRewardDay>().size(), reward->Days.size());
    // Resources hang two levels below the reward, so their expected number has to be summed over
    // the days.
    size_t resources = 0;
    for (const auto& day : reward->Days) resources += day->Resources.size();
    EXPECT_EQ(Rows<DailyRewardDayResource>().size(), resources);
    ASSERT_EQ(Rows<LuckyWheel>().size(), 1u);
    EXPECT_EQ(Rows<LuckyWheelSlot>().size(), Rows<LuckyWheel>()[0]->Slots.size());
}

TEST_F(NewGameCreatorsTest, CycleAndQuotaStartAtTodaysLocalMidnight) {
    // 15:09 UTC on the 14th is 00:09 on the 15th in Tokyo.
    const engine::DateTimeOffset today(engine::DateTime(2025, 3, 15),
                                       engine::TimeSpan::FromHours(9));
    Run(static_cast<void (*)(Database&)>(&NewGameCreators::CreateNInsertNew_DailyReward));
    Run(static_cast<void (*)(Database&)>(&NewGameCreators::CreateNInsertNew_LuckyWheel));
    // The whole offset value is compared. A creator that took the UTC date would store the 14th
    // and fail, although the clock is already past midnight locally.
    EXPECT_EQ(Rows<DailyReward>()[0]->StartDate, today);
    EXPECT_EQ(Rows<LuckyWheel>()[0]->DateInQuota, today);
}

TEST_F(NewGameCreatorsTest, AdsChainIsSizedForTheStoredPlayersLevel) {
    // One chain row with three level bands: 10 up to level 2, 20 up to level 4, and the plain
    // Amount of 30 above that.
    AdsChainRowSO::RowType row;
    row.Row = 1;
    row.ResourceId = 1;
    row.Amount = 30;
    row.Amount2 = 10;
    row.MaxLevel2 = 2;
    row.Amount3 = 20;
    row.MaxLevel3 = 4;
    tables->AdsChainRowSO.SetRows({row});
    Run(static_cast<void (*)(Database&)>(&NewGameCreators::CreateNInsertNew_AdsChain));
    EXPECT_EQ(Rows<AdsChain>()[0]->Rows[0]->ResourceAmount, 10) << "no player: level 1";
    // Level 9 lies above MaxLevel3, so the amount moves from 10 to 30. This shows that the level
    // is read from the stored player at the time of the run.
    Seed(std::vector{Make<Player>([](Player& p) { p.Level = 9; })});
    Run(static_cast<void (*)(Database&)>(&NewGameCreators::CreateNInsertNew_AdsChain));
    EXPECT_EQ(Rows<AdsChain>()[0]->Rows[0]->ResourceAmount, 30);
}

TEST_F(NewGameCreatorsTest, TutorialsGetTheirOwnStepsInTableOrder) {
    // Ids are deliberately out of order, 4 before 2 here and step 11 before step 3 below, and the
    // steps of both tutorials are interleaved. Sorting by id or mixing up the owners would change
    // the result.
    std::vector<TutorialSO::RowType> tutorials(2);
    tutorials[0].Id = 4;
    tutorials[1].Id = 2;
    tables->TutorialSO.SetRows(tutorials);
    std::vector<TutorialStepSO::RowType> steps(3);
    steps[0].Id = 11;
    steps[0].TutorialId = 2;
    steps[1].Id = 7;
    steps[1].TutorialId = 4;
    steps[2].Id = 3;
    steps[2].TutorialId = 2;
    tables->TutorialStepSO.SetRows(steps);
    Run(&NewGameCreators::CreateNInsertNew_Tutorial);
    auto rows = Rows<Tutorial>();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0]->Id, 4);
    ASSERT_EQ(rows[0]->Steps.size(), 1u);
    EXPECT_EQ(rows[0]->Steps[0]->Id, 7);
    EXPECT_EQ(rows[1]->Id, 2);
    ASSERT_EQ(rows[1]->Steps.size(), 2u);
    EXPECT_EQ(rows[1]->Steps[0]->Id, 11);
    EXPECT_EQ(rows[1]->Steps[1]->Id, 3);
    EXPECT_FALSE(rows[1]->Steps[1]->IsCompleted);
}

TEST_F(NewGameCreatorsTest, FirstWaveIsStoredAsGenerated) {
    engine::Random::Default().SetSeed(123);
    const auto expected = WaveGenerator().GenerateWave(1);
    // The generator has to be put back to the same seed right before the run. The creator then
    // draws the same numbers as the direct call above, and any extra draw in between would shift
    // them.
    engine::Random::Default().SetSeed(123);
    Run(&NewGameCreators::CreateNInsertNew_MonsterWave);
    auto waves = Rows<MonsterWave>();
    ASSERT_EQ(waves.size(), 1u);
    EXPECT_EQ(waves[0]->Wave, 1);
    // The sizes must agree before the loop, which indexes the stored units by the length of the
    // expected list.
    ASSERT_EQ(waves[0]->SpawnUnits.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(waves[0]->SpawnUnits[i]->MonsterId, expected[i].MonsterId);
        EXPECT_EQ(waves[0]->SpawnUnits[i]->Level, expected[i].Level);
        EXPECT_EQ(waves[0]->SpawnUnits[i]->OffsetTime, expected[i].OffsetTime);
    }
}

}  // namespace
}  // namespace ramparion::DiskData
