/*
 * Drives the whole backup cycle of AllDAO: rows are read into JSON, encrypted to text, decrypted,
 * checked and written back over the current game. SetUp supplies the key and the level and
 * character tables that the checks consult, SeedGame fills the database, and the tests compare the
 * result with the golden JSON or with a snapshot. A restore must replace the backed-up tables,
 * reset some others, leave the rest alone, and change nothing at all when it refuses its input.
 */
#include "data/storage/dao/AllDAO.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "BackupRows.h"
#include "StorageFixture.h"
#include "data/storage/backup/BackupError.h"
#include "data/storage/backup/BackupJson.h"
#include "data/storage/records/Account.h"
#include "data/storage/records/AnalyticEventCheckPoint.h"
#include "data/storage/records/Appmetrica.h"
#include "data/storage/records/GameSetting.h"
#include "data/storage/records/Leaderboard.h"
#include "data/storage/records/LeaderboardPlayer.h"
#include "data/storage/records/MonsterColony.h"
#include "data/storage/records/MonsterWave.h"
#include "engine/core/Settings.h"
#include "framework/AESEncrypt.h"
#include "framework/CryptographicException.h"
#include "framework/FormatException.h"

namespace ramparion::DiskData {
namespace {

using Json = nlohmann::ordered_json;

class AllDAOTest : public test::StorageFixture {
  protected:
    // Prepares what encryption and the restore checks read. The level maxima set here are the
    // limits the refusal cases exceed by one, for example character level 51 against 50 and castle
    // level 31 against 30. The golden hero has id 6 and type 1, so row 6 must stay a Hero or valid
    // backups would be refused; id 7 is left out for the case of a character the table lacks.
    void SetUp() override {
        engine::Settings::Instance().SetForTest("aes_key_text", kKey);
        Band(tables->PlayerLevelUpSO, 60);
        Band(tables->CastleLevelUpSO, 30);
        Band(tables->CastleDefenseUnitLevelUpSO, 40);
        Band(tables->CharacterLevelUpSO, 50);
        Band(tables->GoldMineLevelUpSO, 20);
        Band(tables->StorageLevelUpSO, 20);
        std::vector<CharacterSO::Row> characters(2);
        characters[0].Id = 6;
        characters[0].Type = Define::CharacterType::Hero;
        characters[1].Id = 20;
        characters[1].Type = Define::CharacterType::Tower;
        tables->CharacterSO.SetRows(characters);
    }
    // Settings is one shared instance, so a test key left in it would reach whichever test runs
    // next in the process.
    void TearDown() override { engine::Settings::Instance().ResetForTest(); }

    // Covers levels 1 to max with two adjoining bands, so the highest level has to be found across
    // rows: 60 gives 1..30 and 31..60. An odd max puts the extra level in the second band, 21
    // giving 1..10 and 11..21. A max below 2 would leave the first band empty.
    template <class Table>
    static void Band(Table& table, int32_t max) {
        typename Table::RowType first, second;
        first.MinLevel = 1;
        first.MaxLevel = max / 2;
        second.MinLevel = max / 2 + 1;
        second.MaxLevel = max;
        table.SetRows({first, second});
    }
    // The golden game plus the tables a backup leaves out or resets.
    void SeedGame() {
        Database db = Database::Open(files.Config());
        test::SeedBackupRows(db, test::GoldenRows());
        db.Write([&] {
            // Settings and modes get values that differ from those expected after a restore, such
            // as Music off and a count of 4, so that a skipped reset shows up.
            auto setting = std::make_shared<GameSetting>();
            setting->Music = false;
            setting->CountClickCancelRateApp = 4;
            db.Add(setting);
            auto mode = std::make_shared<Appmetrica>();
            mode->GameMode = "wave";
            mode->Levels.push_back(std::make_shared<AppmetricaLevel>());
            db.Add(mode);
            // The wave and the colony each own a spawn unit, which lets the tests check that
            // clearing the parents clears the child tables as well.
            auto wave = std::make_shared<MonsterWave>();
            wave->Wave = 4;
            wave->SpawnUnits.push_back(std::make_shared<MonsterWaveSpawnUnit>());
            db.Add(wave);
            auto colony = std::make_shared<MonsterColony>();
            colony->Colony = 2;
            colony->SpawnUnits.push_back(std::make_shared<MonsterColonySpawnUnit>());
            db.Add(colony);
            // From here on the rows belong to tables a restore must not touch; the opponent's wave
            // of 77 serves as the mark to look for afterwards.
            auto account = std::make_shared<Account>();
            account->UserCode = "CODE";
            db.Add(account);
            auto check = std::make_shared<AnalyticEventCheckPoint>();
            check->EventName = "start_wave_1";
            db.Add(check);
            auto board = std::make_shared<Leaderboard>();
            db.Add(board);
            auto opponent = std::make_shared<LeaderboardPlayer>();
            opponent->Id = 1;
            opponent->Wave = 77;
            db.Add(opponent);
        });
    }
    // Takes the stored game through the same reader and writer types but without encryption, so a
    // mismatch shows as readable JSON.
    std::string BackedUpJson() {
        Database db = Database::Open(files.Config());
        return BackupJson::Write(AllDAO::ReadBackup(db));
    }
    // Encrypts under the key currently in Settings, so a test that switches the key has to do so
    // before calling this. The JSON type keeps keys in insertion order, and an edited backup
    // therefore keeps the order of the golden text.
    static std::string Encrypt(const Json& json) {
        return AESEncrypt::EncryptToString(json.dump());
    }
    void Restore(const std::string& text) { AllDAO::RestoreFromJsonBackup(files.Config(), text); }

    // Has 32 ASCII characters, the 32 bytes AES-256 takes as its key. The stored ciphertext of the
    // older backup was made with it, so a change here means encrypting that text again.
    static constexpr const char* kKey = "Kx7pQ2mZ9vB4nR8sT1wY6uE3oI5aL0dF";
};

TEST_F(AllDAOTest, BackupDecryptsToTheExactJson) {
    SeedGame();
    // The test decrypts and compares the JSON byte for byte, which pins key order, number format
    // and date text without depending on the ciphertext.
    const std::string text = AllDAO::GetJsonBackup(files.Config());
    EXPECT_EQ(AESEncrypt::DecryptFromString(text), test::GoldenJson());
}

// Made outside the game (openssl aes-256-cbc, the key above, IV 00 01 .. 0f) from
// OlderGoldenJson(): a backup of the older format restores, the flags it lacks at false.
TEST_F(AllDAOTest, AnExternallyEncryptedOlderBackupRestores) {
    const std::string text =
        "AAECAwQFBgcICQoLDA0OD7PEapBx5XUj0kdsKWPFHBigwVTwPtDOteV7LWy5/TG8Whn/U1Y9N7tDE6/YqsLRtQ7+"
        "7QvQNtac+DszO2zt8K1ZK1nH6/NsnqKXinNcxyjS7bnRz2fAJ6bVAgk99lN5fcIyu7PvEp1YHR535xFN2KbEQpis"
        "mpbX6ecjBhkAnplVGiYCPXXMCey55mxrVnbK91PF74YiPMG3uOakg28vQ5xn8BJl2wxdb/DeETMf5EMAZvjog3Dc"
        "7VSc4mkqTbsElypO6JFgr7QCJ/pq6G4tqsP6T5idUJvm2cLIzrmwa2/6tS7O93FoSlaQPZUPcFl+PedcNJgUxbU6"
        "etov0CVM99ZX8WgTT0/zaq7OSJ4wMBxPMmgWSw6Y1iXCoBCaVgdqZDRK9l8c0aVqF8zCGf8G0RPPhEEJ+v233tbN"
        "BkUCopSgTefyzAqVv/o45C+sKIASDZV16ZcKR8/6xGvLoa+iUbbULJns3P+Y0vdNfy/6oo3scfY+f6aOOHZuHFdX"
        "KVwyUECjTvuTPYhsBf0HWo1/InxlM7X2z2sFzwvZE1et54TlPglAqk3NpOXDxf2+WKnAEC4QHnysAAI8KeyBg1uh"
        "uTe+3OmTZwskByB1lxLeVYkEBkG5MNyrpvjitw3QX+Bzq2/3Ol8FK3wPWli31VkhhHbNd6hDeC9MsLS5rCDnIs8Z"
        "cj1pV9O7XzJGcZwR63erE3wC20+NlAFlVr55zCxtsolgKnGQFkFIqiEGO5ECxNkwQszteiFffcPCHtRjThXZG0yi"
        "Xl5BW/dfihM3BBGe9/AQeRvTpDFK1AjZ02AVl0XvE4PXLndb8SYEc88P7fOc0PlAh7Y8mx/Q74TTrm+SZ3YUXyVa"
        "eGnYZCio+tuSTLsiZnZqtlqsm8PL1FPg6I33d2Y90WwULJT6LO5fxTZSHDzkmorhE6YtUU/vi1ncD0Zsir/MVxv4"
        "7FniC6my686W36BEEx/oS3oZkxXW0wJKUi3WNP4vnbJmCISCQEUuzEUd97QYEkgZxQdsYF7Lmn2GDVfw+ONnjfx+"
        "zRmTlUGWAtUxg20OvdIIyPwTHipqfGMAWA0c7GHveZFgUEaMYq2XAf0ztGz3IBrFYxDkg9mGmIhvnDM+03igjuwX"
        "UXHpLQklvaf3kjmP7dgVAtpTDTwOS7Xuqik032pPtuAwDYWuZ7QVswq3MIoDyBdCqll5JWzGmB48dXhbNltdvulQ"
        "HNXwse3jFxh4Tr2hFCrSeYU82Q421w5sp2xhBNlPJqv88YUd7TlF8iacMPQGXv5cmSLI3W4G+p4CsfgoXLLkLvx3"
        "q2QTl0DdASfQWhanD9/CX8EINZmx9kQFkt2snD4Gxc7dBAFnE1etdXEvTLw4W2XtQjWjnfA6/yki77XiGn51adWm"
        "DHsjXIySi4VjQCV7o2LeuoUCGQlKnIiEbJazkFEi6ZUJqzCn3oupMPJVJp4DyxEzReRXEY40kRT6QfvQDd/OZn70"
        "AfnlmeotvhiXGwdr3JJDwGLih/Pey6WNC9oRwllR6OaPp9wM2dy4Aay+49ojaniBmh/w4OWU4S8nxBNCkv8lxEy1"
        "L2pdRHeRCRl3hZA+UISn3/+wXoCpCkATXH6PMJAPTx+2nSpNwEfu4Jr+Ou5pRxRsZJmEearaZ/UnMJ89zxb1R/bR"
        "163fFUSpZ3TpiJzYYg04K2wy9gHRM7Za7WPw3L4wN5FRK09fkWnsjmg8eGAuKmFcel3YTlfTwVg1j9qPdhNu0quB"
        "kP2hagVmIuk7mmEEBgPg4fuOlhMA4vK9lUyJ2yJmw/y+MWG/wjQKmcNolUI5GPUBVglogfZ1D69eTwXvFCr2OoRO"
        "NDEah8/y5AIiVINYjpi+MKPQiSwMtQuJeBxRSxmgOb3Bgn8m4RwCewQUNZdk2xQBJzMognGO35IhNTNcsnP2KmD0"
        "IkSZZCyHk9HXlR5UY9mpM2T0Td+1eEAi0lxhdKLcbnEowUdnuu9/AOoD8NER23kbby6JL2imKHECk/gsHpAMRm+Y"
        "hSHlirmHz4K/y1kFTbYmML8D5fptyLZRWjIqsBrkdAXRG5AuaxULAdEowSS6EGiwcFTpN2/oWa2ZMHKuTaa+OPx2"
        "NCtOQweaUYZCuoSmPxeyoiiquOxCrCicWnE7jPclhhoL+ZpBCmoTPL12vipl58/gopSQgO0vQCIstAsGCfD4vMN4"
        "pvI6zEcOFVO06XhSwNY=";
    // Stops here if decryption alone gives the wrong text, so that a cipher mismatch is not
    // mistaken for a restore problem.
    ASSERT_EQ(AESEncrypt::DecryptFromString(text), test::OlderGoldenJson());
    SeedGame();
    Restore(text);
    // The expected text is the current format: the two purchase flags missing from the input come
    // back written out as false.
    EXPECT_EQ(BackedUpJson(), test::GoldenJson());
}

TEST_F(AllDAOTest, RestoreRoundTripsAndResetsTheRest) {
    SeedGame();
    const std::string text = AllDAO::GetJsonBackup(files.Config());
    {
        // The inner scope closes this Database before Restore opens the same storage through the
        // configuration.
        Database db = Database::Open(files.Config());
        db.Write([&] {
            // Moves the game away from the backup in three ways: a changed value (level 9 instead
            // of 3), deleted rows, and added rows in two tables the backup holds as empty lists.
            // The restore has to overwrite, bring back and remove.
            db.First<Player>()->Level = 9;
            db.RemoveAll<Tutorial>();
            auto building = std::make_shared<Building>();
            building->Id = 1;
            db.Add(building);
            auto storage = std::make_shared<StorageBuilding>();
            storage->CapacityLevel = 1;
            db.Add(storage);
        });
    }
    Restore(text);
    EXPECT_EQ(BackedUpJson(), test::GoldenJson());
    // Child rows of the replaced tables are not left behind.
    EXPECT_EQ(Rows<TutorialStep>().size(), 1u);
    EXPECT_EQ(Rows<DailyRewardDayResource>().size(), 1u);

    auto setting = Rows<GameSetting>();
    ASSERT_EQ(setting.size(), 1u);
    EXPECT_TRUE(setting[0]->Music);
    EXPECT_TRUE(setting[0]->SoundFx);
    EXPECT_EQ(setting[0]->CountClickCancelRateApp, 0);
    EXPECT_FALSE(setting[0]->IsClickOKRateApp);
    auto modes = Rows<Appmetrica>();
    // Exactly the two modes exist again, in this order and without levels; the seeded \"wave\"
    // mode had one.
    ASSERT_EQ(modes.size(), 2u);
    EXPECT_EQ(modes[0]->GameMode, "wave");
    EXPECT_EQ(modes[1]->GameMode, "worldmap");
    EXPECT_TRUE(modes[0]->Levels.empty());
    EXPECT_TRUE(Rows<AppmetricaLevel>().empty());
    EXPECT_TRUE(Rows<MonsterWave>().empty());
    EXPECT_TRUE(Rows<MonsterWaveSpawnUnit>().empty());
    EXPECT_TRUE(Rows<MonsterColony>().empty());
    EXPECT_TRUE(Rows<MonsterColonySpawnUnit>().empty());
    // Tables outside the backup keep their rows.
    EXPECT_EQ(Rows<Account>().size(), 1u);
    EXPECT_EQ(Rows<AnalyticEventCheckPoint>().size(), 1u);
    EXPECT_EQ(Rows<Leaderboard>().size(), 1u);
    EXPECT_EQ(Rows<LeaderboardPlayer>()[0]->Wave, 77);
}

TEST_F(AllDAOTest, ReadingIgnoresUnknownKeysAndDefaultsAbsentFields) {
    SeedGame();
    Json json = Json::parse(test::GoldenJson());
    json["AddedLater"] = Json::array({1, 2});
    json["Player"][0]["Mood"] = "happy";
    // The seeded player holds 120 here, so the 0 expected below shows that an absent field takes
    // its default and does not keep the value stored before.
    json["Player"][0].erase("MaxGoldCollected");
    // The added row has no Id, and its date ends in Z instead of a numeric offset; both have to be
    // accepted.
    json["StorageBuilding"].push_back(
        {{"CapacityLevel", 3}, {"TimeSaveResourceUTC", "2024-05-01T10:20:30Z"}, {"GoldAmount", 9}});
    Restore(Encrypt(json));
    auto player = Rows<Player>()[0];
    EXPECT_EQ(player->MaxGoldCollected, 0);
    EXPECT_EQ(player->Level, 3);
    auto storage = Rows<StorageBuilding>();
    ASSERT_EQ(storage.size(), 1u);
    EXPECT_EQ(storage[0]->CapacityLevel, 3);
    EXPECT_EQ(storage[0]->TimeSaveResourceUTC,
              engine::DateTimeOffset::FromUtc(
                  engine::DateTime(2024, 5, 1, 10, 20, 30, engine::DateTimeKind::Utc)));
    // A row without its id gets a fresh one.
    EXPECT_EQ(storage[0]->Id.size(), 24u);
}

TEST_F(AllDAOTest, BadBackupsChangeNothing) {
    // Names the stage expected to refuse the text: Base64 decoding, decryption, or the reading and
    // checking of the JSON. AnyError is for damage whose stage depends on the bytes that come out.
    enum Kind { Format, Crypto, Refused, AnyError };
    struct Case {
        const char* name;
        // A function and not a ready string, so that a case which switches the key does so when
        // its turn comes and not while the table is being built.
        std::function<std::string()> text;
        Kind kind;
    };
    // The golden JSON with one change.
    auto with = [](std::function<void(Json&)> change) {
        // Captures the change by value, because the returned function runs long after this
        // parameter is gone. Parsing a fresh golden copy on each call keeps the cases independent.
        return [change] {
            Json json = Json::parse(test::GoldenJson());
            change(json);
            return Encrypt(json);
        };
    };
    // Starts with damage to the text and its encryption and goes on to well-encrypted JSON that
    // breaks a rule: ids, list presence and row counts, enumeration values, amounts, level limits,
    // number types, dates and unique keys. Apart from the emptied backup, the JSON edits touch one
    // place each, so a refusal points to the rule under test.
    std::vector<Case> cases = {
        {"not Base64", [] { return std::string("not*base64!"); }, Format},
        {"too short to hold an IV", [] { return std::string("AAAA"); }, Crypto},
        {"another key",
         [] {
             engine::Settings::Instance().SetForTest("aes_key_text",
                                                     "0123456789abcdef0123456789ABCDEF");
             std::string text = AESEncrypt::EncryptToString(test::GoldenJson());
             // The right key must be back before Restore runs, otherwise the text would decrypt
             // properly and the case would test nothing. Decrypting with the wrong key may fail on
             // the padding or yield bytes that are no JSON, hence AnyError.
             engine::Settings::Instance().SetForTest("aes_key_text", kKey);
             return text;
         },
         AnyError},
        {"not JSON", [] { return AESEncrypt::EncryptToString("{\"Player\": ["); }, Refused},
        {"broken UTF-8 in a name",
         [] {
             // The restore would store U+FFFD in its place: refused instead.
             std::string text = test::GoldenJson();
             // Puts 0x28 where the second byte of a two-byte UTF-8 character must stand. The edit
             // is made on the text because the JSON library throws when it parses or dumps invalid
             // UTF-8, so such a name could not pass through the helper above.
             text.replace(text.find("\xC3\x96konomie"), 2, "\xC3\x28");
             return AESEncrypt::EncryptToString(text);
         },
         Refused},
        {"one Base64 character changed",
         [] {
             std::string text = AESEncrypt::EncryptToString(test::GoldenJson());
             char& c = text[text.size() / 2];
             // Picks another letter of the Base64 alphabet whatever stood there, so the text still
             // decodes and the damage reaches the cipher. In CBC mode a changed ciphertext byte
             // garbles its own block and alters the next one.
             c = c == 'A' ? 'B' : 'A';
             return text;
         },
         AnyError},
        {"an id that is not 24 lower-case hex digits",
         with([](Json& j) { j["Castle"][0]["Id"] = "6b3359\u00e9aaaaaaaaaaaaaaaa"; }), Refused},
        {"an upper-case id",
         with([](Json& j) { j["Castle"][0]["Id"] = "6B3359AAAAAAAAAAAAAAAAAA"; }), Refused},
        {"a linked row's id",
         with([](Json& j) { j["DailyReward"][0]["Days"][0]["Resources"][0]["Id"] = "short"; }),
         Refused},
        {"not an object", [] { return AESEncrypt::EncryptToString("[]"); }, Refused},
        {"an empty backup",
         [] {
             Json json = Json::parse(test::GoldenJson());
             // Keeps all the keys and empties their lists, so the refusal comes from the missing
             // rows and not from a missing list.
             for (auto& [key, value] : json.items()) value = Json::array();
             return Encrypt(json);
         },
         Refused},
        {"a list missing", with([](Json& j) { j.erase("Tutorial"); }), Refused},
        {"a null list", with([](Json& j) { j["Building"] = nullptr; }), Refused},
        {"a null row", with([](Json& j) { j["Character"].push_back(nullptr); }), Refused},
        {"a null child row", with([](Json& j) { j["AdsChain"][0]["Rows"].push_back(nullptr); }),
         Refused},
        {"two players", with([](Json& j) { j["Player"].push_back(j["Player"][0]); }), Refused},
        {"no castle", with([](Json& j) { j["Castle"] = Json::array(); }), Refused},
        {"two storage buildings", with([](Json& j) {
             // No row, as in the golden JSON, and a single row are both accepted; the second row
             // is what gets this backup refused.
             j["StorageBuilding"] = Json::array({{{"CapacityLevel", 1}}, {{"CapacityLevel", 1}}});
         }),
         Refused},
        {"a resource id outside the enumeration",
         with([](Json& j) { j["Inventory"][1]["ResourceId"] = 9; }), Refused},
        {"a negative amount", with([](Json& j) { j["Inventory"][1]["Amount"] = -1; }), Refused},
        {"a negative reward",
         with([](Json& j) { j["LuckyWheel"][0]["Slots"][0]["ResourceAmount"] = -5; }), Refused},
        {"a character id outside the enumeration",
         with([](Json& j) { j["Character"][0]["Id"] = 99; }), Refused},
        {"a character the table lacks", with([](Json& j) { j["Character"][0]["Id"] = 7; }),
         Refused},
        {"a character of the wrong type", with([](Json& j) { j["Character"][0]["Type"] = 3; }),
         Refused},
        {"a skill outside the enumeration",
         with([](Json& j) { j["Character"][0]["Skills"].push_back(500); }), Refused},
        {"a character level above its band", with([](Json& j) { j["Character"][0]["Level"] = 51; }),
         Refused},
        {"a player level of 0", with([](Json& j) { j["Player"][0]["Level"] = 0; }), Refused},
        {"a castle level above its band", with([](Json& j) { j["Castle"][0]["Level"] = 31; }),
         Refused},
        {"a gold-mine level above its band",
         with([](Json& j) { j["GoldMine"][0]["GoldMineLevel"] = 21; }), Refused},
        {"a monster outside the enumeration",
         with([](Json& j) { j["MonsterLab"][0]["MonsterId"] = 0; }), Refused},
        {"a tutorial outside the enumeration", with([](Json& j) { j["Tutorial"][0]["Id"] = 42; }),
         Refused},
        {"a text where a number belongs", with([](Json& j) { j["Player"][0]["Level"] = "3"; }),
         Refused},
        {"a fraction where a whole number belongs",
         with([](Json& j) { j["Player"][0]["EXP"] = 2.5; }), Refused},
        {"a number beyond 32 bits", with([](Json& j) { j["Player"][0]["Level"] = 5000000000; }),
         Refused},
        {"a damaged date",
         with([](Json& j) { j["DailyReward"][0]["StartDate"] = "2024-13-01T00:00:00+00:00"; }),
         Refused},
        {"a date without offset",
         with([](Json& j) { j["WorldMap"][0]["TimeFrom"] = "2024-05-01T00:00:00"; }), Refused},
        // Refused by the check, before the restore's insert would fail on the key.
        {"two rows of one key", with([](Json& j) { j["Inventory"].push_back(j["Inventory"][1]); }),
         Refused},
        {"two wheel slots of one number", with([](Json& j) {
             j["LuckyWheel"][0]["Slots"].push_back(j["LuckyWheel"][0]["Slots"][0]);
         }),
         Refused},
        {"a linked row whose key another owner's row has", with([](Json& j) {
             // The copied day gets its own id and number, so the days themselves do not clash. Its
             // reward still carries the id of the first day's reward, which shows that child keys
             // must be unique across owners and not just within one list.
             Json day = j["DailyReward"][0]["Days"][0];
             day["Id"] = "00000000000000000000000a";
             day["Day"] = 2;
             j["DailyReward"][0]["Days"].push_back(day);
         }),
         Refused},
    };
    // Seeding once is enough, since each case has to leave the storage as it found it.
    SeedGame();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Taken anew for each case, so a case that does change data is reported under its own name
        // and not again by those after it.
        const std::string before = Snapshot();
        const std::string text = c.text();
        switch (c.kind) {
            case Format:
                EXPECT_THROW(Restore(text), FormatException);
                break;
            case Crypto:
                EXPECT_THROW(Restore(text), CryptographicException);
                break;
            case Refused:
                EXPECT_THROW(Restore(text), BackupError);
                break;
            case AnyError:
                EXPECT_ANY_THROW(Restore(text));
                break;
        }
        EXPECT_EQ(Snapshot(), before);
    }
}

TEST_F(AllDAOTest, RefusalsNameThePlaceAtFault) {
    SeedGame();
    Json json = Json::parse(test::GoldenJson());
    // Changes a value three lists deep, so the message has to spell out the full path with an
    // index at each level.
    json["DailyReward"][0]["Days"][0]["Resources"][0]["ResourceId"] = 8;
    try {
        Restore(Encrypt(json));
        ADD_FAILURE() << "no error";
    } catch (const BackupError& e) {
        EXPECT_STREQ(e.what(),
                     "Backup refused: DailyReward[0].Days[0].Resources[0].ResourceId has 8, which "
                     "is no Resource id");
    }
    json = Json::parse(test::GoldenJson());
    auto& slots = json["LuckyWheel"][0]["Slots"];
    slots.push_back(slots[0]);
    // Makes the copy differ in its resource while Slot stays 1, so the clash rests on the key
    // alone. The message must blame the later row and name the earlier one as holder of the value.
    slots[1]["ResourceId"] = 2;
    try {
        Restore(Encrypt(json));
        ADD_FAILURE() << "no error";
    } catch (const BackupError& e) {
        EXPECT_STREQ(e.what(),
                     "Backup refused: LuckyWheel[0].Slots[1].Slot has 1, as LuckyWheel[0].Slots[0] "
                     "does");
    }
}

TEST_F(AllDAOTest, CreatorsReplaceTheirTables) {
    SeedGame();
    Database db = Database::Open(files.Config());
    db.Write([&] {
        // Two calls in a row must still leave one row, on top of the seeded row with Music off.
        // The creators run inside a write opened by the caller, through the same Database.
        AllDAO::CreateNInsertNew_GameSetting(db);
        AllDAO::CreateNInsertNew_GameSetting(db);
        AllDAO::CreateNInsertNew_Appmetrica(db);
    });
    EXPECT_EQ(db.All<GameSetting>().size(), 1u);
    EXPECT_TRUE(db.All<GameSetting>()[0]->Music);
    EXPECT_EQ(db.All<Appmetrica>().size(), 2u);
    // The seeded mode owned a level, which has to go together with its mode.
    EXPECT_TRUE(db.All<AppmetricaLevel>().empty());
}

}  // namespace
}  // namespace ramparion::DiskData
