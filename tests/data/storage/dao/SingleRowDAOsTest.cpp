// The data-access objects whose writes set fields of a table's only (or first) row.
#include <gtest/gtest.h>

#include "StorageFixture.h"
#include "data/storage/InvalidOperationError.h"
#include "data/storage/dao/CastleDAO.h"
#include "data/storage/dao/CastleDefenseUnitDAO.h"
#include "data/storage/dao/GameSettingDAO.h"
#include "data/storage/dao/GoldMineDAO.h"
#include "data/storage/dao/LuckyWheelDAO.h"
#include "data/storage/dao/RowNotFoundError.h"
#include "data/storage/dao/WorldMapDAO.h"

namespace ramparion::DiskData {
namespace {

// The tests seed the tables themselves instead of using SetUp, because one of them needs the
// tables empty and another needs two rows in each.
class SingleRowDAOsTest : public test::StorageFixture {
  protected:
    // One row in each table (two castle-defence units: theirs is the first-row kind).
    void SeedAll(int copies) {
        // Seeding adds to what is stored, so two copies give every table here a second row.
        for (int i = 0; i < copies; ++i) {
            auto castle = std::make_shared<Castle>();
            castle->Level = 1;
            Seed<Castle>({castle});
            auto unit = std::make_shared<CastleDefenseUnit>();
            // The first unit gets level 1 and the second level 2.
            unit->Level = 1 + i;
            unit->ArcherLevel = 1;
            unit->ArcherPlaces = {1, 2};
            Seed<CastleDefenseUnit>({unit});
            auto setting = std::make_shared<GameSetting>();
            setting->Music = true;
            setting->SoundFx = true;
            Seed<GameSetting>({setting});
            auto mine = std::make_shared<GoldMine>();
            mine->GoldMineLevel = 1;
            Seed<GoldMine>({mine});
            auto wheel = std::make_shared<LuckyWheel>();
            wheel->RemainedQuota = 6;
            Seed<LuckyWheel>({wheel});
            Seed<WorldMap>({std::make_shared<WorldMap>()});
        }
    }
};

TEST_F(SingleRowDAOsTest, SettersChangeTheOnlyRow) {
    SeedAll(1);
    // Has an offset other than zero, so the value read back is checked for its offset as well as
    // its time.
    const engine::DateTimeOffset when(engine::DateTime(2024, 5, 1, 10, 20, 30),
                                      engine::TimeSpan::FromHours(7));
    CastleDAO(files.Config()).UpdateLevel(4);
    // Sets the unit level to 3 and the archer level to 2, and appends place 5 to the seeded 1 and
    // 2.
    CastleDefenseUnitDAO(files.Config()).UpdateLevelNUnlockPlace(3, 2, 5);
    GoldMineDAO(files.Config()).UpdateLevel(9);
    LuckyWheelDAO(files.Config()).SetRemainedQuota(2);
    {
        // One DAO makes four writes in a row, so each setter must also leave the fields set by the
        // earlier ones alone.
        GameSettingDAO settings(files.Config());
        settings.UpdateMusic(false);
        settings.UpdateSoundFx(false);
        settings.UpdateCountClickCancelRateApp(3);
        settings.UpdateIsClickOKRateApp(true);
    }
    {
        WorldMapDAO map(files.Config());
        map.Unlock(4);
        // Unlocking the same colony again is not an error and stores the id a second time.
        map.Unlock(4);
        map.SetResourceUtcTimeFrom(when);
    }
    EXPECT_EQ(Rows<Castle>()[0]->Level, 4);
    auto unit = Rows<CastleDefenseUnit>()[0];
    EXPECT_EQ(unit->Level, 3);
    EXPECT_EQ(unit->ArcherLevel, 2);
    EXPECT_EQ(unit->ArcherPlaces, (std::vector<int32_t>{1, 2, 5}));
    // The variant without a place changes the levels only; the list of places must come out the
    // same.
    CastleDefenseUnitDAO(files.Config()).UpdateLevel(4, 3);
    unit = Rows<CastleDefenseUnit>()[0];
    EXPECT_EQ(unit->Level, 4);
    EXPECT_EQ(unit->ArcherPlaces, (std::vector<int32_t>{1, 2, 5}));
    EXPECT_EQ(Rows<GoldMine>()[0]->GoldMineLevel, 9);
    EXPECT_EQ(Rows<LuckyWheel>()[0]->RemainedQuota, 2);
    auto setting = Rows<GameSetting>()[0];
    EXPECT_FALSE(setting->Music);
    EXPECT_FALSE(setting->SoundFx);
    EXPECT_EQ(setting->CountClickCancelRateApp, 3);
    EXPECT_TRUE(setting->IsClickOKRateApp);
    auto map = Rows<WorldMap>()[0];
    EXPECT_EQ(map->ColonyIds, (std::vector<int32_t>{4, 4}));
    EXPECT_TRUE(map->TimeFrom.EqualsExact(when));
}

// One write under test. It takes the configuration and not a DAO, so that writes of different DAO
// types fit in one list and each opens its own.
struct Write {
    const char* name;
    std::function<void(const DbConfiguration&)> op;
    bool firstRowKind;  // a second row is allowed
};

// Shared by the two failure tests below, so a setter added here is checked against both an empty
// table and a second row. The arguments differ from the seeded values where a write is expected to
// succeed, because that test looks for a changed snapshot.
std::vector<Write> Writes() {
    return {
        {"CastleDAO.UpdateLevel", [](auto& c) { CastleDAO(c).UpdateLevel(2); }, false},
        {"CastleDefenseUnitDAO.UpdateLevel",
         [](auto& c) { CastleDefenseUnitDAO(c).UpdateLevel(2, 2); }, true},
        {"CastleDefenseUnitDAO.UpdateLevelNUnlockPlace",
         [](auto& c) { CastleDefenseUnitDAO(c).UpdateLevelNUnlockPlace(2, 2, 3); }, true},
        {"GoldMineDAO.UpdateLevel", [](auto& c) { GoldMineDAO(c).UpdateLevel(2); }, false},
        {"LuckyWheelDAO.SetRemainedQuota", [](auto& c) { LuckyWheelDAO(c).SetRemainedQuota(1); },
         false},
        {"GameSettingDAO.UpdateMusic", [](auto& c) { GameSettingDAO(c).UpdateMusic(false); },
         false},
        {"GameSettingDAO.UpdateSoundFx", [](auto& c) { GameSettingDAO(c).UpdateSoundFx(false); },
         false},
        {"GameSettingDAO.UpdateCountClickCancelRateApp",
         [](auto& c) { GameSettingDAO(c).UpdateCountClickCancelRateApp(1); }, false},
        {"GameSettingDAO.UpdateIsClickOKRateApp",
         [](auto& c) { GameSettingDAO(c).UpdateIsClickOKRateApp(true); }, false},
        {"WorldMapDAO.Unlock", [](auto& c) { WorldMapDAO(c).Unlock(1); }, false},
        {"WorldMapDAO.SetResourceUtcTimeFrom",
         [](auto& c) { WorldMapDAO(c).SetResourceUtcTimeFrom(engine::DateTimeOffset()); }, false},
    };
}

// Nothing is seeded, so every write meets an empty table. The first-row kind fails here like the
// rest: it tolerates extra rows, not a missing one.
TEST_F(SingleRowDAOsTest, AnEmptyTableRaisesAndWritesNothing) {
    for (const Write& w : Writes()) {
        SCOPED_TRACE(w.name);
        const std::string before = Snapshot();
        EXPECT_THROW(w.op(files.Config()), RowNotFoundError);
        EXPECT_EQ(Snapshot(), before);
    }
}

TEST_F(SingleRowDAOsTest, ASecondRowRaisesWhereOnlyOneMayBe) {
    // The tables are filled once for the whole loop, so what a successful write changes is still
    // there for the writes that follow.
    SeedAll(2);
    for (const Write& w : Writes()) {
        SCOPED_TRACE(w.name);
        const std::string before = Snapshot();
        if (w.firstRowKind) {
            // The first of these writes raises the first unit from level 1 to 2. The second
            // repeats the same levels, and only its added place 3 makes the snapshot differ.
            w.op(files.Config());
            EXPECT_NE(Snapshot(), before);
            EXPECT_EQ(Rows<CastleDefenseUnit>()[1]->Level, 2) << "the second row stays";
            // Skips the checks below, which expect the write to be refused.
            continue;
        }
        // The error differs from the one for an empty table, so a caller can tell too many rows
        // from none.
        EXPECT_THROW(w.op(files.Config()), InvalidOperationError);
        EXPECT_EQ(Snapshot(), before);
    }
}

}  // namespace
}  // namespace ramparion::DiskData
