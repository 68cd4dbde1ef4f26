// The innovation house's optional key in the backup: written when something is unlocked,
// restored when present, and a backup without it still restores.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <vector>

#include "../dao/BackupRows.h"
#include "../dao/StorageFixture.h"
#include "data/storage/backup/BackupError.h"
#include "data/storage/backup/BackupJson.h"
#include "data/storage/dao/AllDAO.h"
#include "data/storage/records/InnovationHouse.h"
#include "engine/core/Settings.h"
#include "framework/AESEncrypt.h"

namespace ramparion::DiskData {
namespace {

using Json = nlohmann::ordered_json;
using Ids = std::vector<int32_t>;

// Runs whole backups through AllDAO, encryption included, on a database seeded with the golden
// rows. Those rows hold no unlocks, so a test that needs some calls SetHouse first.
class InnovationHouseBackupTest : public test::StorageFixture {
  protected:
    // The key text and the level tables are set before any test makes or restores a backup. The
    // setting is process-wide, which is why TearDown resets it.
    void SetUp() override {
        engine::Settings::Instance().SetForTest("aes_key_text", "Kx7pQ2mZ9vB4nR8sT1wY6uE3oI5aL0dF");
        // Level tables wide enough for the golden game's levels.
        Band(tables->PlayerLevelUpSO);
        Band(tables->CastleLevelUpSO);
        Band(tables->CastleDefenseUnitLevelUpSO);
        Band(tables->CharacterLevelUpSO);
        Band(tables->GoldMineLevelUpSO);
        Band(tables->StorageLevelUpSO);
        std::vector<CharacterSO::Row> characters(1);
        characters[0].Id = 6;
        characters[0].Type = Define::CharacterType::Hero;
        tables->CharacterSO.SetRows(characters);
        Database db = Database::Open(files.Config());
        test::SeedBackupRows(db, test::GoldenRows());
    }
    void TearDown() override { engine::Settings::Instance().ResetForTest(); }

    // Gives a table a single row covering levels 1 to 99. It works for any table whose row type
    // has MinLevel and MaxLevel.
    template <class Table>
    static void Band(Table& table) {
        typename Table::RowType band;
        band.MinLevel = 1;
        band.MaxLevel = 99;
        table.SetRows({band});
    }
    // Replaces whatever is stored with one row, in a single write. The fixed id makes the JSON
    // predictable: FixedId(20) appears in the backup as 22 zeros followed by 20.
    void SetHouse(const Ids& ids) {
        Database db = Database::Open(files.Config());
        db.Write([&] {
            db.RemoveAll<InnovationHouse>();
            auto row = std::make_shared<InnovationHouse>();
            row->Id = test::FixedId(20);
            row->FeatureIds = ids;
            db.Add(row);
        });
    }
    // Returns one inner list per stored row, so no row at all ({}) can be told apart from a row
    // without unlocks ({{}}).
    std::vector<Ids> StoredHouse() {
        std::vector<Ids> out;
        for (const auto& row : Rows<InnovationHouse>()) out.push_back(row->FeatureIds);
        return out;
    }
    // Decrypts the backup and parses it into ordered_json, which keeps keys in the order they were
    // written. With the sorting json type, the checks on the last key and on the exact text would
    // mean nothing.
    Json BackupJsonNow() {
        return Json::parse(AESEncrypt::DecryptFromString(AllDAO::GetJsonBackup(files.Config())));
    }
    // The reverse path: the JSON is turned into text and encrypted, because the restore takes the
    // same form that GetJsonBackup returns.
    void Restore(const Json& json) {
        AllDAO::RestoreFromJsonBackup(files.Config(), AESEncrypt::EncryptToString(json.dump()));
    }
};

TEST_F(InnovationHouseBackupTest, UnlocksAreWrittenAfterTheSixteenListsAndRestored) {
    SetHouse({4, 9});
    const Json backup = BackupJsonNow();
    // Sixteen lists plus the optional key.
    ASSERT_EQ(backup.size(), 17u);
    auto last = std::prev(backup.end());
    EXPECT_EQ(last.key(), "InnovationHouse");
    EXPECT_EQ(last.value().dump(), R"([{"Id":"000000000000000000000020","FeatureIds":[4,9]}])");
    // The sixteen lists are exactly those of a backup without the key.
    Json sixteen = backup;
    sixteen.erase("InnovationHouse");
    EXPECT_EQ(sixteen.dump(), test::GoldenJson());

    // Stores other unlocks before restoring, so {4, 9} can only come from the backup and {1} must
    // be replaced, not added to.
    SetHouse({1});
    Restore(backup);
    EXPECT_EQ(StoredHouse(), (std::vector<Ids>{{4, 9}}));
}

TEST_F(InnovationHouseBackupTest, NothingUnlockedLeavesTheKeyOut) {
    EXPECT_EQ(BackupJsonNow().dump(), test::GoldenJson());
}

TEST_F(InnovationHouseBackupTest, ABackupWithoutTheKeyRestoresWithNoUnlocks) {
    SetHouse({4, 9});
    Json older = Json::parse(test::OlderGoldenJson());
    // A level changed in the backup shows that the restore really wrote its data. An empty house
    // alone could also mean that only the house was cleared.
    older["Player"][0]["Level"] = 7;
    Restore(older);
    EXPECT_TRUE(StoredHouse().empty());
    EXPECT_EQ(Rows<Player>()[0]->Level, 7);
}

TEST_F(InnovationHouseBackupTest, ABadKeyIsRefusedAndChangesNothing) {
    SetHouse({4, 9});
    struct Case {
        const char* what;
        Json value;
    };
    // Each value breaks a different rule: it must be a list, of objects, with numeric ids, and
    // with no more than one row. The last case has two rows that are each well formed.
    const Case cases[] = {
        {"null", nullptr},
        {"not a list", Json::object()},
        {"a row that is not an object", Json::array({3})},
        {"ids that are not numbers", Json::array({{{"FeatureIds", {"x"}}}})},
        {"two rows", Json::array({{{"FeatureIds", {1}}}, {{"FeatureIds", {2}}}})},
    };
    // Taken once for all cases. Each refused restore has to leave the data as it was, so the next
    // case starts from the same state.
    const std::string before = Snapshot();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Json json = Json::parse(test::GoldenJson());
        json["InnovationHouse"] = c.value;
        try {
            Restore(json);
            ADD_FAILURE() << "restored";
        } catch (const BackupError& e) {
            // The message must name the key, so a refusal for some unrelated reason does not pass.
            EXPECT_NE(std::string(e.what()).find("InnovationHouse"), std::string::npos) << e.what();
        }
        EXPECT_EQ(Snapshot(), before);
    }
}

}  // namespace
}  // namespace ramparion::DiskData
