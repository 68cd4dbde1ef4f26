/*
 * Checks the level events sent to analytics and the start counts kept behind them. A start raises
 * the count for its game mode and level, stores it and reports it, and a finish only reads that
 * count. Both flush the buffer at once, while level-up and unlock events stay in it. The tests
 * read the SDK's recorded calls and compare the counts in memory with those in the database.
 */
#include "state/GD_Appmetrica.h"

#include <gtest/gtest.h>

#include <memory>

#include "StateFixture.h"
#include "data/storage/dao/AllDAO.h"
#include "data/storage/records/Appmetrica.h"
#include "engine/platform/Clock.h"
#include "engine/platform/FakeClock.h"
#include "engine/sdk/Sdk.h"
#include "state/GD_Player.h"
#include "state/NotImplementedError.h"

namespace ramparion {
namespace {

class GD_AppmetricaTest : public test::StateFixture {
  protected:
    // The order matters: the analytics row is created first, then the player is loaded, then the
    // analytics state that reports the player's level-ups.
    void SetUp() override {
        engine::Sdk::ResetForTest();
        clock = std::make_shared<engine::FakeClock>(
            engine::DateTime(2025, 6, 1, 8, 0, 0, engine::DateTimeKind::Utc));
        engine::Clock::SetCurrent(clock);
        Database db = Db();
        db.Write([&] { DiskData::AllDAO::CreateNInsertNew_Appmetrica(db); });
        GD_Player::Instance().LoadFromDb();
        metrica().LoadFromDb();
    }
    void TearDown() override {
        engine::Clock::SetCurrent(nullptr);
        engine::Sdk::ResetForTest();
    }

    static std::vector<engine::AnalyticsRecord> Sent() {
        return engine::Sdk::Instance().levelAnalytics().Records();
    }
    // Filtering on the call as well as the name leaves out the "send_buffer" records, which Sent()
    // still contains.
    static std::vector<engine::AnalyticsRecord> Reports(const std::string& name) {
        std::vector<engine::AnalyticsRecord> found;
        for (auto& r : Sent())
            if (r.call == "report_event" && r.name == name) found.push_back(r);
        return found;
    }
    // Gives a null JSON value when no such event was sent, so a comparison fails instead of
    // parsing nothing.
    static nlohmann::json LastPayload(const std::string& name) {
        auto found = Reports(name);
        return found.empty() ? nlohmann::json() : nlohmann::json::parse(found.back().json);
    }
    // Reads the level numbers from the database, where Levels() reads them from memory. The two
    // together show that pruning reaches both.
    std::vector<int32_t> StoredLevels(const std::string& mode) {
        std::vector<int32_t> levels;
        for (const auto& row : Stored<DiskData::Appmetrica>())
            if (row->GameMode == mode)
                for (const auto& level : row->Levels) levels.push_back(level->LevelNumber);
        return levels;
    }
    static std::vector<int32_t> Levels(const std::string& mode) {
        std::vector<int32_t> levels;
        for (const auto& m : metrica().GameModes)
            if (m.GameMode == mode)
                for (const auto& level : m.ListLevels) levels.push_back(level.LevelNumber);
        return levels;
    }
    static GD_Appmetrica& metrica() { return GD_Appmetrica::Instance(); }

    std::shared_ptr<engine::FakeClock> clock;
};

TEST_F(GD_AppmetricaTest, EachStartCountsAndIsSentAtOnce) {
    metrica().LevelStart(BattleMode::Normal, 12);
    auto sent = Sent();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].name, "level_start");
    EXPECT_EQ(sent[0].json,
              R"({"level_number":12,"level_name":"wave 12","level_count":1,"level_diff":"easy",)"
              R"("level_loop":0,"level_random":false,"level_type":"normal","game_mode":"wave"})");
    EXPECT_EQ(sent[1].call, "send_buffer");

    metrica().LevelStart(BattleMode::Normal, 12);
    // Normal is reported as "wave" and Colony as "worldmap". Each mode counts by itself, so level
    // 12 stands at 2 in one and at 1 in the other.
    metrica().LevelStart(BattleMode::Colony, 12);
    EXPECT_EQ(nlohmann::json::parse(Reports("level_start").at(1).json)["level_count"], 2);
    EXPECT_EQ(LastPayload("level_start")["level_name"], "worldmap 12");
    EXPECT_EQ(LastPayload("level_start")["level_count"], 1);

    // The counts survive a restart.
    metrica().GameModes.clear();
    // Memory was emptied just before, so the counts that follow can come only from the database.
    metrica().LoadFromDb();
    EXPECT_EQ(metrica().GetLevelData("wave", 12).LevelCount, 2);
    EXPECT_EQ(metrica().GetLevelData("worldmap", 12).LevelCount, 1);
}

TEST_F(GD_AppmetricaTest, OnlyTheLastFiftyLevelsAreKept) {
    // The limit is a span of level numbers, not a number of entries. Wave 60 keeps 11 to 60, which
    // is fifty numbers, so 10 is dropped and 11 stays.
    for (int32_t wave : {5, 10, 11, 59}) metrica().LevelStart(BattleMode::Normal, wave);
    // Level 3 is far below 60 but belongs to the other mode, so starting wave 60 must not remove
    // it.
    metrica().LevelStart(BattleMode::Colony, 3);
    metrica().LevelStart(BattleMode::Normal, 60);
    EXPECT_EQ(Levels("wave"), (std::vector<int32_t>{11, 59, 60}));
    EXPECT_EQ(StoredLevels("wave"), (std::vector<int32_t>{11, 59, 60}));
    EXPECT_EQ(StoredLevels("worldmap"), (std::vector<int32_t>{3}));
}

TEST_F(GD_AppmetricaTest, AFinishReportsWholeSecondsAndTheUnchangedCount) {
    metrica().LevelStart(BattleMode::Normal, 4);
    const auto start = clock->UtcNowOffset();
    // 95.9 seconds are reported as 95, cut and not rounded.
    clock->Advance(engine::TimeSpan::FromMilliseconds(95'900));
    metrica().LevelFinish(BattleMode::Normal, 4, "win", 100, start);
    EXPECT_EQ(Sent().back().call, "send_buffer");
    EXPECT_EQ(Reports("level_finish").at(0).json,
              R"({"level_number":4,"level_name":"wave 4","level_count":1,"level_diff":"easy",)"
              R"("level_loop":0,"level_random":false,"level_type":"normal","game_mode":"wave",)"
              R"("result":"win","time":95,"progress":100,"continue":0})");
}

TEST_F(GD_AppmetricaTest, AFinishOfALevelNeverStartedCountsZeroAndSavesNothing) {
    // Level 7 has no entry here. The finish reports a count of 0 and must not create an entry as a
    // side effect.
    metrica().LevelFinish(BattleMode::Colony, 7, "game_closed", 40, clock->UtcNowOffset());
    EXPECT_EQ(LastPayload("level_finish")["level_count"], 0);
    EXPECT_EQ(LastPayload("level_finish")["time"], 0);
    EXPECT_TRUE(StoredLevels("worldmap").empty());
}

TEST_F(GD_AppmetricaTest, ABattleModeWithoutGameModeEndsTheReportBeforeAnything) {
    // Neither value maps to a game mode. The throw has to come before anything is counted or sent,
    // which the two checks after the loop confirm.
    for (BattleMode mode : {BattleMode::None, static_cast<BattleMode>(7)}) {
        EXPECT_THROW(metrica().LevelStart(mode, 3), NotImplementedError);
        EXPECT_THROW(metrica().LevelFinish(mode, 3, "win", 0, clock->UtcNowOffset()),
                     NotImplementedError);
    }
    EXPECT_TRUE(Sent().empty());
    EXPECT_TRUE(Levels("wave").empty());
}

TEST_F(GD_AppmetricaTest, ALevelUpIsReportedOnceEvenAfterTheStartUpLoadsAgain) {
    // With the load in SetUp, the analytics state is loaded five times in all. If each load added
    // its own listener, one level-up would be reported five times.
    for (int pass = 0; pass < 2; ++pass) {
        GD_Player::Instance().LoadFromDb();
        metrica().LoadFromDb();
        metrica().LoadFromDb();
    }
    GD_Player::Instance().IncreaseEXPOnlyInMemory(100);
    auto ups = Reports("player_level_up");
    ASSERT_EQ(ups.size(), 1u);
    EXPECT_EQ(ups[0].json, R"({"prev_level":1,"level":2})");
    // Not sent at once: it waits in the buffer.
    EXPECT_EQ(Sent().back().call, "report_event");
}

TEST_F(GD_AppmetricaTest, CharacterUnlockSendsItsId) {
    // The single record shows that no flush follows an unlock.
    metrica().CharacterUnlock(21);
    ASSERT_EQ(Sent().size(), 1u);
    EXPECT_EQ(Sent()[0].name, "character_unlock");
    EXPECT_EQ(Sent()[0].json, R"({"character_id":21})");
}

}  // namespace
}  // namespace ramparion
