/*
 * Checks the key recipe by itself, then opens real files with the configuration from GetDbConfig
 * to see what its migration does to older data. The fixture points the process-wide data folder,
 * editor flag and clock at test values, and TearDown puts them back. Migration tests first write a
 * file with MakeOldFile, which closes its sessions, and then open the same path again with the
 * current configuration. That second open is where the migration runs, so the claim dates read
 * afterwards are its result.
 */
#include "data/storage/DbHelper.h"

#include <gtest/gtest.h>

#include "TestDb.h"
#include "data/storage/Database.h"
#include "data/storage/DbOpenError.h"
#include "data/storage/records/DailyReward.h"
#include "data/storage/records/InnovationHouse.h"
#include "engine/core/Settings.h"
#include "engine/platform/FakeClock.h"
#include "engine/platform/Paths.h"
#include "engine/platform/Platform.h"

namespace ramparion::DiskData {
namespace {

using engine::DateTime;
using engine::DateTimeKind;
using engine::DateTimeOffset;
using engine::TimeSpan;

const std::string kText = "gUmXvEzUlrvmypkoiD7wa22WWqzff6WD3Y9yTrbwJLamMFiAhYxcG73cZjVL2wLr";

TEST(DbHelperKeyTest, KeyTakesIdentifierThenAsMuchOfTheText) {
    std::string id32 = "0123456789abcdef0123456789abcdef";
    EXPECT_EQ(DbHelper::BuildKey(id32, kText), id32 + kText.substr(0, 32));
    // Only the first 32 characters of the identifier count, so a 40-character one gives the same
    // key as its 32-character prefix. A shorter identifier is matched by equally many characters
    // of the text: "short" gives 5 + 5 = 10 characters, and an empty one gives an empty key.
    EXPECT_EQ(DbHelper::BuildKey(id32 + "ZZZZZZZZ", kText), DbHelper::BuildKey(id32, kText));
    EXPECT_EQ(DbHelper::BuildKey("short", kText), "short" + kText.substr(0, 5));
    EXPECT_EQ(DbHelper::BuildKey("", kText), "");
}

class DbHelperTest : public ::testing::Test {
  protected:
    void SetUp() override {
        wasEditor = engine::IsEditorOrTest();
        engine::SetEditorOrTest(true);
        engine::SetDataDir(files.Dir());
        engine::Clock::SetCurrent(clock);
    }
    // Runs before the members are destroyed, so the sessions are closed while the folder owned by
    // files still exists.
    void TearDown() override {
        engine::Clock::SetCurrent(nullptr);
        Database::CloseIdleSessions();
        engine::SetDataDir({});
        engine::SetEditorOrTest(wasEditor);
    }
    // A file of an older version holding one reward with a claim date and three days; files
    // before version 9 have no innovation-house table.
    void MakeOldFile(uint64_t version, int claimedDay) {
        DbConfiguration config = DbHelper::GetDbConfig();
        config.SchemaVersion = version;
        // The schema list holds pointers to descriptors, so the entry is found by its address.
        // Leaving it out makes the file lack that table, as the upgrade tests need.
        if (version < 9) std::erase(config.Schema, &InnovationHouse::Descriptor());
        Database db = Database::Open(config);
        db.Write([&] {
            for (int r = 0; r < 2; ++r) {
                auto reward = std::make_shared<DailyReward>();
                reward->DateClaimed =
                    DateTimeOffset(DateTime(2020, 5, 6, 7, 8, 9), TimeSpan::FromHours(2));
                for (int d = 1; d <= 3; ++d) {
                    auto day = std::make_shared<DailyRewardDay>();
                    day->Day = d;
                    // Only the second reward can have a claimed day. With claimedDay 0 no day
                    // matches, because days run from 1 to 3, and nothing is claimed.
                    day->IsClaimed = r == 1 && d == claimedDay;
                    reward->Days.push_back(day);
                }
                db.Add(reward);
            }
        });
        db.Close();
        // Without this a later open on this thread could meet the session made here with the old
        // version instead of opening the file afresh.
        Database::CloseIdleSessions();
    }
    std::vector<DateTimeOffset> ClaimDates() {
        Database db = Database::Open(DbHelper::GetDbConfig());
        std::vector<DateTimeOffset> dates;
        for (const auto& r : db.All<DailyReward>()) dates.push_back(r->DateClaimed);
        return dates;
    }

    // The flag's value before SetUp changed it, kept so that TearDown can restore it.
    bool wasEditor = false;
    test::TestDb files;
    // 20:00 UTC is already the next day in Kolkata (+05:30).
    std::shared_ptr<engine::FakeClock> clock = std::make_shared<engine::FakeClock>(
        DateTime(2024, 3, 10, 20, 0, 0, DateTimeKind::Utc), "Asia/Kolkata");
};

TEST_F(DbHelperTest, ConfigurationNamesFileVersionKeyAndSchema) {
    DbConfiguration config = DbHelper::GetDbConfig();
    EXPECT_EQ(config.Path, files.Dir() / "Ramparion.realm");
    EXPECT_EQ(config.SchemaVersion, 9u);
    EXPECT_EQ(config.Schema.size(), 34u);
    std::string id = engine::Settings::Instance().GetString("editor_device_id");
    ASSERT_EQ(engine::DeviceIdentifier(), id);
    EXPECT_EQ(config.EncryptionKey,
              DbHelper::BuildKey(id, engine::Settings::Instance().GetString("db_key_text")));
    // 64 bytes is the length an open demands, so the device identifier must supply at least 32
    // characters here.
    EXPECT_EQ(config.EncryptionKey.size(), 64u);
    EXPECT_TRUE(config.MigrationCallback);
}

TEST_F(DbHelperTest, VersionTwoWithNothingClaimedGetsTheZeroDate) {
    MakeOldFile(2, 0);
    for (const auto& date : ClaimDates()) {
        EXPECT_TRUE(date.EqualsExact(DateTimeOffset::MinValue())) << date.ToString();
    }
}

TEST_F(DbHelperTest, VersionTwoWithAClaimedDayGetsTodaysLocalMidnight) {
    MakeOldFile(2, 2);
    // The clock's 20:00 UTC on 10 March plus 330 minutes is 01:30 on 11 March, so local midnight
    // is 11 March 00:00 at +05:30.
    DateTimeOffset today(DateTime(2024, 3, 11), TimeSpan::FromMinutes(330));
    auto dates = ClaimDates();
    ASSERT_EQ(dates.size(), 2u);
    // Both rewards are expected to get today's date, although only the second one has a claimed
    // day.
    for (const auto& date : dates) EXPECT_TRUE(date.EqualsExact(today)) << date.ToString();
}

TEST_F(DbHelperTest, VersionEightGetsTheInnovationHouseTableAndKeepsItsRows) {
    MakeOldFile(8, 2);
    {
        Database db = Database::Open(DbHelper::GetDbConfig());
        EXPECT_TRUE(db.All<InnovationHouse>().empty());
        db.Write([&] { db.Add(std::make_shared<InnovationHouse>()); });
        EXPECT_EQ(db.All<InnovationHouse>().size(), 1u);
        EXPECT_EQ(db.All<DailyReward>().size(), 2u);
    }
    // The block above has already ended db, so its session is idle and the next open has to read
    // the version from the file.
    Database::CloseIdleSessions();
    // Stored as version 9 now: a version-8 reader is refused.
    DbConfiguration older = DbHelper::GetDbConfig();
    older.SchemaVersion = 8;
    EXPECT_THROW(Database::Open(older), DbOpenError);
}

TEST_F(DbHelperTest, VersionFiveKeepsItsDates) {
    // A day is claimed here as well, yet the dates stay: the rewriting seen from version 2 must
    // not happen from version 5.
    MakeOldFile(5, 2);
    DateTimeOffset stored(DateTime(2020, 5, 6, 7, 8, 9), TimeSpan::FromHours(2));
    for (const auto& date : ClaimDates()) EXPECT_TRUE(date.EqualsExact(stored)) << date.ToString();
}

}  // namespace
}  // namespace ramparion::DiskData
