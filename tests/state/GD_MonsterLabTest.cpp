/*
 * Tests kill counts and weak points of monsters, which are saved at different times. LoadFromDb
 * makes an entry for each monster in the table and fills in stored values, resolving a weak point
 * number to a name and value through the monster's quality. Kills gather in memory until
 * SaveKillToDisk, while ApplyWeakPoint writes its choice straight away. An unknown monster or weak
 * point throws instead of creating an entry.
 */
#include "state/GD_MonsterLab.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "StateFixture.h"
#include "data/storage/records/MonsterLab.h"
#include "engine/core/LogCapture.h"

namespace ramparion {
namespace {

using Define::MonsterQuality;

class GD_MonsterLabTest : public test::StateFixture {
  protected:
    static constexpr int32_t kGoblin = 1;
    static constexpr int32_t kOgreBoss = 2;
    static constexpr int32_t kBat = 3;

    void SetUp() override {
        tables->MonsterSO.SetRows({Monster(kGoblin, MonsterQuality::Normal),
                                   Monster(kOgreBoss, MonsterQuality::Boss),
                                   Monster(kBat, MonsterQuality::Normal)});
        // A weak point is found by quality and row number together: number 2 is CritRate at 2.5
        // for a Normal monster but CritDMG at 12.5 for a Boss. The values are text here and become
        // floats on loading.
        tables->MonsterLabSO.SetRows({Lab(MonsterQuality::Normal, 1, "ResistBerum", "5"),
                                      Lab(MonsterQuality::Normal, 2, "CritRate", "2.5"),
                                      Lab(MonsterQuality::Boss, 1, "ResistOcus", "10"),
                                      Lab(MonsterQuality::Boss, 2, "CritDMG", "12.5")});
    }
    static MonsterSO::Row Monster(int32_t id, MonsterQuality quality) {
        MonsterSO::Row row;
        row.Id = id;
        row.Quality = quality;
        return row;
    }
    static MonsterLabSORow Lab(MonsterQuality quality, int32_t number, std::string name,
                               std::string value) {
        MonsterLabSORow row;
        row.Quality = quality;
        row.Row = number;
        row.Name = std::move(name);
        row.Value = std::move(value);
        return row;
    }
    static std::shared_ptr<DiskData::MonsterLab> StoredRow(int32_t id, int64_t kills,
                                                           int32_t weakpoint) {
        auto row = std::make_shared<DiskData::MonsterLab>();
        row->MonsterId = id;
        row->NumOfKills = kills;
        row->WeakPoint = weakpoint;
        return row;
    }
    // A null result means that the monster has no stored row, which several tests check for.
    std::shared_ptr<DiskData::MonsterLab> StoredOf(int32_t id) {
        for (const auto& row : Stored<DiskData::MonsterLab>())
            if (row->MonsterId == id) return row;
        return nullptr;
    }
    static GD_MonsterLab& lab() { return GD_MonsterLab::Instance(); }
};

TEST_F(GD_MonsterLabTest, NewGameHasAnEmptyEntryForEveryMonster) {
    lab().LoadFromDb();
    ASSERT_EQ(lab().MonsterInLabs.size(), 3u);
    for (int32_t id : {kGoblin, kOgreBoss, kBat}) {
        // The fields are id, kills, weak point number, its name and its value; number 0 with an
        // empty name means none.
        EXPECT_EQ(lab().MonsterInLabs.at(id), (GameData::MonsterInLab{id, 0, 0, "", 0})) << id;
    }
}

TEST_F(GD_MonsterLabTest, StoredWeakPointIsLookedUpByTheMonstersQuality) {
    // Both rows hold weak point 2, so a lookup by number alone would give the two monsters the
    // same name.
    Seed<DiskData::MonsterLab>({StoredRow(kOgreBoss, 7, 2), StoredRow(kGoblin, 3, 2)});
    lab().LoadFromDb();
    const auto& boss = lab().MonsterInLabs.at(kOgreBoss);
    EXPECT_EQ(boss.NumOfKills, 7);
    EXPECT_EQ(boss.WeakPointName, "CritDMG");
    EXPECT_FLOAT_EQ(boss.Value, 12.5f);
    const auto& goblin = lab().MonsterInLabs.at(kGoblin);
    EXPECT_EQ(goblin.WeakPointName, "CritRate");
    EXPECT_FLOAT_EQ(goblin.Value, 2.5f);
}

TEST_F(GD_MonsterLabTest, AWeakPointWithoutItsTableRowLoadsAsNoneAndIsLogged) {
    Seed<DiskData::MonsterLab>({StoredRow(kBat, 4, 9)});
    // Has to exist before the load, whose error message it is meant to catch.
    engine::LogCapture log;
    lab().LoadFromDb();
    // The unusable weak point 9 is dropped to 0, but the 4 kills stay.
    EXPECT_EQ(lab().MonsterInLabs.at(kBat), (GameData::MonsterInLab{kBat, 4, 0, "", 0}));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "weak point 9"));
    EXPECT_EQ(lab().MonsterInLabs.size(), 3u);
}

TEST_F(GD_MonsterLabTest, KillsReachTheDiskOnlyWhenSaved) {
    Seed<DiskData::MonsterLab>({StoredRow(kOgreBoss, 1, 1)});
    lab().LoadFromDb();
    lab().AddMoreKillOnlyInMemory(kGoblin);
    lab().AddMoreKillOnlyInMemory(kGoblin);
    lab().AddMoreKillOnlyInMemory(kOgreBoss);
    EXPECT_EQ(lab().MonsterInLabs.at(kGoblin).NumOfKills, 2);
    EXPECT_EQ(StoredOf(kGoblin), nullptr);
    EXPECT_EQ(StoredOf(kOgreBoss)->NumOfKills, 1);

    // Saving creates the missing goblin row with 2 kills and raises the boss from 1 to 2, leaving
    // the boss's stored weak point alone.
    lab().SaveKillToDisk();
    EXPECT_EQ(StoredOf(kGoblin)->NumOfKills, 2);
    EXPECT_EQ(StoredOf(kOgreBoss)->NumOfKills, 2);
    EXPECT_EQ(StoredOf(kOgreBoss)->WeakPoint, 1);
    EXPECT_THROW(lab().AddMoreKillOnlyInMemory(99), std::out_of_range);
}

TEST_F(GD_MonsterLabTest, ApplyWeakPointReplacesTheOldOneAndIsStoredAtOnce) {
    lab().LoadFromDb();
    lab().AddMoreKillOnlyInMemory(kOgreBoss);
    lab().ApplyWeakPoint(kOgreBoss, 1);
    EXPECT_EQ(lab().MonsterInLabs.at(kOgreBoss).WeakPointName, "ResistOcus");
    lab().ApplyWeakPoint(kOgreBoss, 2);
    const auto& boss = lab().MonsterInLabs.at(kOgreBoss);
    EXPECT_EQ(boss.WeakPoint, 2);
    EXPECT_EQ(boss.WeakPointName, "CritDMG");
    EXPECT_EQ(boss.NumOfKills, 1);
    EXPECT_EQ(StoredOf(kOgreBoss)->WeakPoint, 2);
    // The kill above is still unsaved: writing the weak point creates the row but does not carry
    // the count along.
    EXPECT_EQ(StoredOf(kOgreBoss)->NumOfKills, 0);

    // Normal monsters have rows 1 and 2, so 3 throws before memory is changed or a row is created.
    EXPECT_THROW(lab().ApplyWeakPoint(kGoblin, 3), std::out_of_range);
    EXPECT_EQ(lab().MonsterInLabs.at(kGoblin).WeakPoint, 0);
    EXPECT_EQ(StoredOf(kGoblin), nullptr);
}

}  // namespace
}  // namespace ramparion
