/*
 * Drives the player singleton through its stored row and checks what reaches memory, what reaches
 * the database and when. SetUp stores and loads a player with id 3, level 1 and wave 4; a test
 * that needs another start writes a new row and loads again. Experience gains stay in memory until
 * UpdateResourceInMemToDb, while wave, name, id and rate-us setters write at once. Listeners hang
 * on the shared instance, so a load in the middle of a test also decides which of them still fire.
 */
#include "state/GD_Player.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "StateFixture.h"
#include "data/storage/records/Player.h"
#include "framework/NullReferenceException.h"
#include "framework/popups/IPopupPreventClick.h"
#include "state/GD_PlayerSkill.h"
#include "state/GD_Temple.h"
#include "state/IPlayerWaveSource.h"

namespace ramparion {
namespace {

class GD_PlayerTest : public test::StateFixture {
  protected:
    void SetUp() override {
        StoredPlayer(1, 0);
        player().LoadFromDb();
    }
    // Replaces all player rows with a single one in one write. The singleton is left untouched, so
    // LoadFromDb has to follow before the new values show in memory.
    void StoredPlayer(int32_t level, int64_t exp, int32_t wave = 4) {
        Database db = Db();
        db.Write([&] {
            db.RemoveAll<DiskData::Player>();
            auto row = std::make_shared<DiskData::Player>();
            row->Id = 3;
            row->Name = "Ada";
            row->Level = level;
            row->EXP = exp;
            row->CurrentWave = wave;
            db.Add(row);
        });
    }
    // Looks the row up by the fixed id 3 and gives null once no row has that id, as after
    // UpdateId.
    std::shared_ptr<DiskData::Player> Row() { return Db().Find<DiskData::Player>(int64_t{3}); }
    static GD_Player& player() { return GD_Player::Instance(); }
};

TEST_F(GD_PlayerTest, LoadCopiesTheStoredRow) {
    StoredPlayer(7, 55, 12);
    player().LoadFromDb();
    EXPECT_EQ(player().Id, 3);
    EXPECT_EQ(player().Name, "Ada");
    EXPECT_EQ(player().Level, 7);
    EXPECT_EQ(player().EXP, 55);
    EXPECT_EQ(player().CurrentWave, 12);
    EXPECT_FALSE(player().BuyedAdRemove);
    EXPECT_EQ(IPlayerWaveSource::Current().CurrentWave(), 12);
}

TEST_F(GD_PlayerTest, LoadWithoutARowWritesTheDefaultPlayer) {
    Database db = Db();
    db.Write([&] { db.RemoveAll<DiskData::Player>(); });
    EXPECT_FALSE(player().HaveData());
    player().LoadFromDb();
    EXPECT_TRUE(player().HaveData());
    EXPECT_EQ(player().Id, 0);
    EXPECT_EQ(player().Level, 1);
    EXPECT_EQ(player().CurrentWave, 1);
    // The generated name is "Player" plus 8 lowercase hex digits: 6 + 8 = 14 characters.
    ASSERT_EQ(player().Name.size(), 14u);
    EXPECT_EQ(player().Name.substr(0, 6), "Player");
    EXPECT_EQ(player().Name.find_first_not_of("0123456789abcdef", 6), std::string::npos);
}

TEST_F(GD_PlayerTest, SeveralLevelsOfExperienceInOneCallGiveOneLevel) {
    StoredPlayer(1, 90);
    player().LoadFromDb();
    std::vector<std::pair<int32_t, int32_t>> levelUps;
    int expChanges = 0;
    player().OnLevelUp.Add([&](int32_t prev, int32_t now) { levelUps.emplace_back(prev, now); });
    player().OnEXPChanged.Add([&] { ++expChanges; });

    // 90 + 250 = 340 experience. Leaving level 1 costs 100, so 240 remain at level 2, although
    // that would pay for two more levels.
    player().IncreaseEXPOnlyInMemory(250);
    EXPECT_EQ(player().Level, 2);
    EXPECT_EQ(player().EXP, 240);
    // The rest counts at the next call, one level at a time.
    player().IncreaseEXPOnlyInMemory(0);
    EXPECT_EQ(player().Level, 3);
    EXPECT_EQ(player().EXP, 140);
    player().IncreaseEXPOnlyInMemory(0);
    // This call finds 40, less than the 100 needed, so the level stays. OnEXPChanged fires all the
    // same, which gives 4 changes against 3 level-ups.
    player().IncreaseEXPOnlyInMemory(0);
    EXPECT_EQ(player().Level, 4);
    EXPECT_EQ(player().EXP, 40);
    EXPECT_EQ(levelUps, (std::vector<std::pair<int32_t, int32_t>>{{1, 2}, {2, 3}, {3, 4}}));
    EXPECT_EQ(expChanges, 4);
    // Nothing reached the database.
    EXPECT_EQ(Row()->Level, 1);
}

TEST_F(GD_PlayerTest, LateGameExperienceDoesNotWrap) {
    StoredPlayer(10, 0);
    player().LoadFromDb();
    // A gain beyond the 32-bit range: leaving level 10 costs 1000, so 4,999,999,000 must remain
    // both in memory and in the row.
    player().IncreaseEXPOnlyInMemory(int64_t{5'000'000'000});
    EXPECT_EQ(player().Level, 11);
    EXPECT_EQ(player().EXP, 4'999'999'000);
    player().UpdateResourceInMemToDb();
    EXPECT_EQ(Row()->EXP, 4'999'999'000);
    EXPECT_EQ(Row()->Level, 11);
}

TEST_F(GD_PlayerTest, AtTheMaximumLevelAGainChangesNothing) {
    // Level 50 is the cap, where a gain is dropped rather than banked and neither event fires.
    StoredPlayer(50, 7);
    player().LoadFromDb();
    bool raised = false;
    player().OnEXPChanged.Add([&] { raised = true; });
    player().OnLevelUp.Add([&](int32_t, int32_t) { raised = true; });
    EXPECT_TRUE(player().IsMaxLevel());
    player().IncreaseEXPOnlyInMemory(1000);
    EXPECT_EQ(player().Level, 50);
    EXPECT_EQ(player().EXP, 7);
    EXPECT_FALSE(raised);
}

TEST_F(GD_PlayerTest, ExperienceNeedComesFromTheLevelBand) {
    // Levels 9 and 10 sit on either side of the border between the 100 and 1000 bands. Level 51 is
    // in no band and throws instead of yielding a default.
    EXPECT_EQ(player().GetEXPNeedToLevelUp(9), 100);
    EXPECT_EQ(player().GetEXPNeedToLevelUp(10), 1000);
    EXPECT_THROW(player().GetEXPNeedToLevelUp(51), std::out_of_range);
}

TEST_F(GD_PlayerTest, ListenersMayReenterUnderTheLock) {
    // The listener calls the method that raised it. The chain ends by itself: at level 3 the
    // remaining 50 is below 100, so no further level-up is raised.
    player().OnLevelUp.Add([&](int32_t, int32_t) { player().IncreaseEXPOnlyInMemory(0); });
    player().IncreaseEXPOnlyInMemory(250);
    // The nested call saw the level-2 rest of 150 and took the next level.
    EXPECT_EQ(player().Level, 3);
    EXPECT_EQ(player().EXP, 50);
}

TEST_F(GD_PlayerTest, LoadDropsLevelListenersButKeepsWaveListeners) {
    int levelCalls = 0, expCalls = 0;
    std::vector<int32_t> waves;
    player().OnLevelUp.Add([&](int32_t, int32_t) { ++levelCalls; });
    player().OnEXPChanged.Add([&] { ++expCalls; });
    player().OnCurrentWaveChanged.Add([&](int32_t wave) { waves.push_back(wave); });
    // The load clears OnLevelUp and OnEXPChanged but not OnCurrentWaveChanged, so the gain below
    // goes unreported while the step from wave 4 to 5 is heard.
    player().LoadFromDb();
    player().IncreaseEXPOnlyInMemory(500);
    player().IncreaseWave(0);
    EXPECT_EQ(levelCalls, 0);
    EXPECT_EQ(expCalls, 0);
    EXPECT_EQ(waves, std::vector<int32_t>{5});
}

TEST_F(GD_PlayerTest, AttachUnlessAttachedSurvivesTheLoadsClear) {
    int calls = 0;
    // Only the address matters: together with the name it identifies the listener for Contains.
    const int owner = 0;
    auto attach = [&] {
        if (!player().OnLevelUp.Contains(&owner, "count"))
            player().OnLevelUp.Add([&](int32_t, int32_t) { ++calls; }, &owner, "count");
    };
    attach();
    attach();
    player().LoadFromDb();
    attach();
    // Exactly 100 is enough to leave level 1, and one call shows that the listener is back after
    // the load dropped it.
    player().IncreaseEXPOnlyInMemory(100);
    EXPECT_EQ(calls, 1);
}

TEST_F(GD_PlayerTest, WaveAdvanceByTheSkip) {
    struct Case {
        int32_t skip;
        int32_t wave;
    };
    // The wave moves by the skip, but by at least 1: from 4, skips 0 and 1 both give 5 and skip 5
    // gives 9. The row is rewritten each round so that every case starts at 4.
    for (const Case& c : {Case{0, 5}, Case{1, 5}, Case{5, 9}}) {
        StoredPlayer(1, 0, 4);
        player().LoadFromDb();
        player().IncreaseWave(c.skip);
        EXPECT_EQ(player().CurrentWave, c.wave) << "skip " << c.skip;
        EXPECT_EQ(Row()->CurrentWave, c.wave) << "skip " << c.skip;
    }
    EXPECT_THROW(player().IncreaseWave(-2), std::invalid_argument);
}

TEST_F(GD_PlayerTest, MaxGoldCollectedOnlyGrowsAndIsSavedWithTheLevel) {
    // Above 2,147,483,647, so the value needs 64 bits; the lower 10 that follows must not replace
    // it.
    player().SetMaxGoldCollected(int64_t{3'000'000'000});
    player().SetMaxGoldCollected(10);
    EXPECT_EQ(player().MaxGoldCollected, 3'000'000'000);
    player().UpdateResourceInMemToDb();
    EXPECT_EQ(Row()->MaxGoldCollected, 3'000'000'000);
}

class CountingBlocker : public IPopupPreventClick {
  public:
    void Show() override { ++shown; }
    void ShowWithHash(const std::string&) override {}
    void ShowWithAutoHide(float) override {}
    void Hide() override { ++hidden; }
    void HideWithHash(const std::string&) override {}
    int shown = 0;
    int hidden = 0;
};

TEST_F(GD_PlayerTest, UpdateNameBlocksInputAroundTheSaveEvenWhenItFails) {
    CountingBlocker blocker;
    IPopupPreventClick::SetProvider(&blocker);
    player().UpdateName("Grace");
    EXPECT_EQ(Row()->Name, "Grace");
    EXPECT_EQ(blocker.shown, 1);
    EXPECT_EQ(blocker.hidden, 1);

    // A player id with no row makes the save fail.
    player().Id = 99;
    EXPECT_ANY_THROW(player().UpdateName("Lost"));
    // Memory takes the new name before the save and keeps it when the save fails. Hide still runs,
    // so input does not stay blocked.
    EXPECT_EQ(player().Name, "Lost");
    EXPECT_EQ(blocker.shown, 2);
    EXPECT_EQ(blocker.hidden, 2);
    // The blocker lives on this test's stack, so the provider must be cleared before it goes out
    // of scope.
    IPopupPreventClick::SetProvider(nullptr);
}

TEST_F(GD_PlayerTest, ANameSaveWithoutTheInputBlockerIsAWiringMistake) {
    const auto before = Row()->Name;
    try {
        player().UpdateName("Ada");
        FAIL() << "no blocker, no save";
    } catch (const NullReferenceException& e) {
        EXPECT_STREQ(e.what(), "Get Instance Of PopupPreventClickManager is null.");
    }
    EXPECT_EQ(Row()->Name, before);
}

TEST_F(GD_PlayerTest, UpdateIdMovesTheRow) {
    player().UpdateId(77);
    EXPECT_EQ(player().Id, 77);
    EXPECT_EQ(Row(), nullptr);
    auto moved = Db().Find<DiskData::Player>(int64_t{77});
    ASSERT_NE(moved, nullptr);
    EXPECT_EQ(moved->Name, "Ada");
}

TEST_F(GD_PlayerTest, StoredFlagsAndRateUsAnswersSurviveAReload) {
    player().SetBuyedAdRemove();
    player().SetBuyedStarterPack();
    player().SetPopupRateUsRated(true);
    player().SetPopupRateUsCountShowed(3);
    player().SetPopupRateUsCountPickedLowStar(2);
    // Spoils the value in memory, so the true seen after the load can only come from storage.
    player().BuyedAdRemove = false;
    player().LoadFromDb();
    EXPECT_TRUE(player().BuyedAdRemove);
    EXPECT_TRUE(player().BuyedStarterPack);
    EXPECT_TRUE(player().PopupRateUsRated());
    EXPECT_EQ(player().PopupRateUsCountShowed(), 3);
    EXPECT_EQ(player().PopupRateUsCountPickedLowStar(), 2);
}

TEST_F(GD_PlayerTest, AFailedRateUsSaveLeavesMemoryAlone) {
    player().Id = 99;
    // Here the save precedes the memory change, unlike in UpdateName, so a missing row leaves the
    // count at 0.
    EXPECT_ANY_THROW(player().SetPopupRateUsCountShowed(4));
    EXPECT_EQ(player().PopupRateUsCountShowed(), 0);
}

}  // namespace
}  // namespace ramparion
