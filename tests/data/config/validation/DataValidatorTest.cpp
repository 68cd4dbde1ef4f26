/*
 * Proves that the data validator accepts the shipped assets and names the table, row and field of
 * faults seeded into them. Most tests work on ShippedDataCopy: SetUp() copies the assets into a
 * folder of its own, a test damages files there through Edit(), Overwrite() or plain text
 * replacement, and Validate() loads the folder anew and returns the problems. The seeded faults
 * ask only that the expected problem is among those found, while several later tests fix the exact
 * count, text or file line. TearDown() deletes the folder.
 */
#include "data/config/validation/DataValidator.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>
#include <fstream>
#include <functional>
#include <sstream>

#include <unistd.h>

#include "data/config/TableFileError.h"
#include "engine/core/ScopedEnv.h"
#include "engine/platform/Paths.h"

namespace ramparion {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

// A copy of the shipped assets in a temporary folder, so that a test can damage one file.
class ShippedDataCopy : public ::testing::Test {
  public:
    // The process id keeps test programs running at the same time apart, and the counter keeps the
    // fixtures of one process apart, so no two of them damage the same folder.
    void SetUp() override {
        static std::atomic<int> counter{0};
        dir_ = fs::temp_directory_path() / ("ramparion-validate-" + std::to_string(::getpid()) +
                                            "-" + std::to_string(counter++));
        // copy_file() does not create folders, so localization must exist first. The recursive
        // copy makes the config folder itself, but needs dir_ to be there.
        fs::create_directories(dir_ / "localization");
        fs::copy(engine::AssetsDir() / "config", dir_ / "config", fs::copy_options::recursive);
        fs::copy_file(engine::AssetsDir() / "localization" / "en.json",
                      dir_ / "localization" / "en.json");
        fs::copy_file(engine::AssetsDir() / "localization" / "fr.json",
                      dir_ / "localization" / "fr.json");
        fs::copy_file(engine::AssetsDir() / "settings.json", dir_ / "settings.json");
        fs::copy_file(engine::AssetsDir() / "pictures.json", dir_ / "pictures.json");
    }
    void TearDown() override { fs::remove_all(dir_); }

    // A plain table name gets the config folder and ".json"; the picture and locale files are
    // given with their full names. settings.json is not mapped here, so tests write it through
    // dir_ directly.
    fs::path FileOf(const std::string& table) const {
        if (table == "pictures.json") return dir_ / table;
        if (table == "en.json" || table == "fr.json") return dir_ / "localization" / table;
        return dir_ / "config" / (table + ".json");
    }
    // The ordered Json type keeps the keys of a row in file order. dump(2) writes one key per
    // line, so after an Edit the file lines named in problems no longer follow the shipped layout
    // of one row per line.
    void Edit(const std::string& table, const std::function<void(Json&)>& edit) const {
        std::ifstream in(FileOf(table));
        Json json = Json::parse(in);
        edit(json);
        std::ofstream(FileOf(table)) << json.dump(2);
    }
    // Takes raw text, so a file can be given content that is not valid JSON, which Edit() could
    // not write.
    void Overwrite(const std::string& table, const std::string& text) const {
        std::ofstream(FileOf(table)) << text;
    }
    // A new validator reads the folder on each call, so a test may damage a file, validate, damage
    // more and validate again.
    std::vector<DataProblem> Validate() const {
        DataValidator validator;
        validator.LoadFromAssets(dir_);
        return validator.Validate();
    }

    fs::path dir_;
};

// Returns the first match as a reference into the document, so callers can assign through it. It
// throws when nothing matches, since an edit that changed nothing would make the test meaningless.
// `key` should be a column the rows hold, because operator[] on a mutable Json adds a missing key
// as null.
Json& RowWhere(Json& rows, const std::string& key, const Json& value) {
    for (auto& row : rows)
        if (row[key] == value) return row;
    throw std::runtime_error("no row with " + key + " " + value.dump());
}

// Removes all matches. The index moves on only when a row stays, because erase() shifts the next
// row into the freed place. Unlike RowWhere(), it accepts that nothing matches. `match` sees const
// rows, where operator[] requires the key to be present.
void EraseWhere(Json& rows, const std::function<bool(const Json&)>& match) {
    for (size_t i = 0; i < rows.size();)
        if (match(rows[i]))
            rows.erase(i);
        else
            ++i;
}

std::string Lines(const std::vector<DataProblem>& problems) {
    std::string text;
    for (const auto& p : problems) text += p.ToString() + "\n";
    return text;
}

TEST(DataValidatorShipped, ShippedDataHasNoProblem) {
    std::ostringstream out;
    // The count and the printed text are checked apart, and the text doubles as the failure
    // message, so a failing run shows which rows are at fault.
    int count = RunDataValidation(engine::AssetsDir(), out);
    EXPECT_EQ(count, 0) << out.str();
    EXPECT_EQ(out.str(), "");
}

TEST(DataValidatorShipped, ShippedTablesLoadAsTheGameLoadsThem) {
    ConfigTables tables;
    // The game's loader throws at a cell it cannot read, where the validator collects problems, so
    // the shipped tables have to pass both ways.
    EXPECT_NO_THROW(tables.LoadFromDirectory(engine::AssetsDir() / "config"));
    EXPECT_EQ(tables.CharacterSO.GetById(35).Type, Define::CharacterType::Castle);
}

TEST(DataValidatorShipped, EveryShippedTableHasRows) {
    DataValidator validator;
    validator.LoadFromAssets(engine::AssetsDir());
    // The names come from the tables' own list and double as file names, so a table added to that
    // list is covered without a change here. The three exact counts below have to be changed by
    // hand when rows are added.
    for (auto& [name, table] : validator.Tables().TablesByField()) {
        (void)table;
        std::ifstream in(engine::AssetsDir() / "config" / (name + ".json"));
        Json rows = Json::parse(in);
        EXPECT_FALSE(rows.empty()) << name;
    }
    EXPECT_EQ(validator.Tables().CharacterSO.Rows().size(), 41u);
    EXPECT_EQ(validator.Tables().CharacterSkillSO.Rows().size(), 133u);
    EXPECT_EQ(validator.Tables().InnovationHouseFeatureSO.Rows().size(), 57u);
}

// `file` and `table` are separate because damage in one file may surface in another: without its
// Countdown value in CharacterSkillValueSO, skill 7 is reported under CharacterSkillSO. Erasing a
// text from en.json likewise shows up in the table that uses it.
struct SeededFault {
    const char* name;
    const char* file;
    std::function<void(Json&)> edit;
    // The problem expected: its table, a piece of its row text and its field.
    const char* table;
    // Looked for as a substring of the problem's row text. An empty string is found in any text,
    // so it leaves the row open, as for a missing row that has no place to name.
    const char* row;
    const char* field;
};

void PrintTo(const SeededFault& fault, std::ostream* os) {
    *os << fault.name;
}

class DataValidatorFaults : public ShippedDataCopy,
                            public ::testing::WithParamInterface<SeededFault> {};

TEST_P(DataValidatorFaults, NamesTheRowAndField) {
    const SeededFault& fault = GetParam();
    Edit(fault.file, fault.edit);
    std::vector<DataProblem> problems = Validate();
    // One matching problem is enough, because a single fault may break several rules. Extra
    // problems do not fail this test; the full list is printed only when the expected one is
    // absent.
    bool found = std::any_of(problems.begin(), problems.end(), [&](const DataProblem& p) {
        return p.table == fault.table && p.row.find(fault.row) != std::string::npos &&
               p.field == fault.field;
    });
    EXPECT_TRUE(found) << "expected " << fault.table << " / " << fault.row << " / " << fault.field
                       << " among:\n"
                       << Lines(problems);
}

// Indexes such as rows[1] count from 0, while the expected row text counts from 1, so rows[1] is
// "row 2". Several formulas are fine at level 1 and fail only later, so that checking the first
// level would not do: "20-level" gives 19 at level 1 and 0 at level 20, and "5000-10*level"
// reaches 0 at level 500.
const SeededFault kFaults[] = {
    {"UnknownKey", "CharacterSO", [](Json& rows) { rows[0]["ATKk"] = rows[0]["ATK"]; },
     "CharacterSO", "row 1", "ATKk"},
    {"BadCell", "CharacterSkillSO",
     [](Json& rows) { RowWhere(rows, "Id", 5)["CharacterName"] = "Archerr"; }, "CharacterSkillSO",
     "row 5", "CharacterName"},
    {"NegativeAttack", "CharacterSO",
     [](Json& rows) { RowWhere(rows, "Id", 6)["ATK"] = "20-level"; }, "CharacterSO", "Id 6", "ATK"},
    {"FormulaThatDoesNotParse", "CharacterSO",
     [](Json& rows) { RowWhere(rows, "Id", 9)["HP"] = "100+*level"; }, "CharacterSO", "Id 9", "HP"},
    {"MissingCharacter", "CharacterSO",
     [](Json& rows) { EraseWhere(rows, [](const Json& r) { return r["Id"] == 40; }); },
     "CharacterSO", "", "Id"},
    {"WrongCharacterType", "CharacterSO",
     [](Json& rows) { RowWhere(rows, "Id", 37)["CharacterType"] = "Hero"; }, "CharacterSO", "Id 37",
     "CharacterType"},
    {"AimedSkillNotAimed", "CharacterSkillSO",
     [](Json& rows) { RowWhere(rows, "Id", 30)["ActivateSubType"] = "Direct"; }, "CharacterSkillSO",
     "Id 30", "ActivateSubType"},
    {"PassiveSkillCast", "CharacterSkillSO",
     [](Json& rows) { RowWhere(rows, "Id", 51)["ActivateType"] = "Active"; }, "CharacterSkillSO",
     "Id 51", "ActivateType"},
    {"FirstRowNotABranchHead", "CharacterSkillSO",
     [](Json& rows) {
         // Copied by value first, because erasing moves the rows and a reference would no longer
         // stand for this one. Inserting at index 40 makes it the 41st row.
         Json orcTrap = RowWhere(rows, "Id", 72);
         EraseWhere(rows, [](const Json& r) { return r["Id"] == 72; });
         rows.insert(rows.begin() + 40, orcTrap);
     },
     "CharacterSkillSO", "Id 72", "Id"},
    {"PlaceholderWithoutValue", "CharacterSkillSO",
     [](Json& rows) { RowWhere(rows, "Id", 2)["Desc"] = "Raises own attack by {Power}%."; },
     "CharacterSkillSO", "Id 2", "Desc"},
    {"CountdownMissing", "CharacterSkillValueSO",
     [](Json& rows) {
         EraseWhere(rows,
                    [](const Json& r) { return r["SkillId"] == 7 && r["Key"] == "Countdown"; });
     },
     "CharacterSkillSO", "Id 7", "Countdown"},
    {"NeverdieStillDies", "CharacterSkillValueSO",
     [](Json& rows) {
         for (auto& r : rows)
             if (r["SkillId"] == 84 && r["Key"] == "Lifetime") r["Value"] = "100";
     },
     "CharacterSkillSO", "Id 84", "Lifetime"},
    {"UnknownValueKey", "CharacterSkillValueSO", [](Json& rows) { rows[0]["Key"] = "Damage"; },
     "CharacterSkillValueSO", "row 1", "Key"},
    {"ValueWithComma", "CharacterSkillValueSO", [](Json& rows) { rows[0]["Value"] = "2,5"; },
     "CharacterSkillValueSO", "row 1", "Value"},
    {"SideEffectWithoutDuration", "CharacterSkillValueSO",
     [](Json& rows) {
         // Only the duration goes, so the problem is expected under "Slow", the effect left
         // without one, and not under the erased key.
         EraseWhere(rows,
                    [](const Json& r) { return r["SkillId"] == 22 && r["Key"] == "SlowDuration"; });
     },
     "CharacterSkillSO", "Id 22", "Slow"},
    {"BandGap", "CharacterLevelUpSO", [](Json& rows) { rows[1]["MinLevel"] = 22; },
     "CharacterLevelUpSO", "row 2", "MinLevel"},
    {"BandNotFromOne", "PlayerLevelUpSO", [](Json& rows) { rows[0]["MinLevel"] = 2; },
     "PlayerLevelUpSO", "row 1", "MinLevel"},
    {"FormulaWithComma", "CastleLevelUpSO", [](Json& rows) { rows[0]["Gold"] = "100+30,5*level"; },
     "CastleLevelUpSO", "row 1", "Gold"},
    {"NegativePrice", "GoldMineLevelUpSO", [](Json& rows) { rows[0]["Gold"] = "50-level"; },
     "GoldMineLevelUpSO", "row 1", "Gold"},
    {"DuplicateMonster", "MonsterSO", [](Json& rows) { rows[3]["Id"] = 3; }, "MonsterSO", "Id 3",
     "Id"},
    {"MonsterHPNegativeLate", "MonsterSO",
     [](Json& rows) { RowWhere(rows, "Id", 5)["HP"] = "5000-10*level"; }, "MonsterSO", "Id 5",
     "HP"},
    {"BossWaveWithoutBoss", "MonsterWaveLimitSO",
     [](Json& rows) {
         // Wave 5 keeps its other monsters, so this is the missing boss and not the empty wave of
         // the next case.
         EraseWhere(rows, [](const Json& r) {
             return r["WaveNumber"] == 5 && r["Monster"] == "RockGolem";
         });
     },
     "MonsterWaveLimitSO", "", "Monster"},
    {"WaveWithoutRows", "MonsterWaveLimitSO",
     [](Json& rows) { EraseWhere(rows, [](const Json& r) { return r["WaveNumber"] == 3; }); },
     "MonsterWaveLimitSO", "", "WaveNumber"},
    {"EndlessGap", "MonsterWaveInfinitySO", [](Json& rows) { rows[0]["FromWave"] = 12; },
     "MonsterWaveInfinitySO", "", "FromWave"},
    {"EndlessStepTooSmall", "MonsterWaveInfinitySO",
     [](Json& rows) { rows[1]["TotalMonsters"] = 8; }, "MonsterWaveInfinitySO", "row 2",
     "TotalMonsters"},
    {"EndlessBossIsNormal", "MonsterWaveInfinitySO",
     [](Json& rows) { rows[0]["BossIds"] = "RockGolem,Slime"; }, "MonsterWaveInfinitySO", "row 1",
     "BossIds"},
    {"WeakPointNotRead", "MonsterLabSO", [](Json& rows) { rows[2]["Name"] = "Weakness"; },
     "MonsterLabSO", "row 3", "Name"},
    {"WeakPointRowsNotFromOne", "MonsterLabSO", [](Json& rows) { rows[0]["Row"] = 0; },
     "MonsterLabSO", "row 1", "Row"},
    {"ColonyWithoutGold", "ColonyFeatureSO", [](Json& rows) { rows.erase(1); }, "ColonyFeatureSO",
     "", "FromId"},
    {"FirstCastleRowWithoutStartPlaces", "CastleUnlockPlaceSO_AB_TheFirstUnlockHero_0_1",
     [](Json& rows) { rows[0]["HeroPlaces"] = "1"; },
     "CastleUnlockPlaceSO_AB_TheFirstUnlockHero_0_1", "row 1", "HeroPlaces"},
    {"ThirdLeaderPlace", "CastleUnlockPlaceSO_AB_TheFirstUnlockHero_2",
     [](Json& rows) { rows[3]["LeaderPlaces"] = "3"; },
     "CastleUnlockPlaceSO_AB_TheFirstUnlockHero_2", "row 4", "LeaderPlaces"},
    {"HeroPlaceOutOfField", "CastleUnlockPlaceSO_AB_TheFirstUnlockHero_0_1",
     [](Json& rows) { rows[1]["HeroPlaces"] = "11"; },
     "CastleUnlockPlaceSO_AB_TheFirstUnlockHero_0_1", "row 2", "HeroPlaces"},
    {"StorageBeforeGoldMine", "TownUnlockPlaceSO",
     [](Json& rows) {
         // Places 1000 and 1001 are both still given, but 1001 now comes a row earlier, so it is
         // their order that is at fault.
         rows[0]["TownPlaces"] = "1001";
         rows[1]["TownPlaces"] = "1000";
     },
     "TownUnlockPlaceSO", "row 1", "TownPlaces"},
    {"TooFewTownPlacesForTheTutorial", "TownUnlockPlaceSO",
     [](Json& rows) { rows[1]["PlayerLevel"] = 12; }, "TownUnlockPlaceSO", "row 3", "TownPlaces"},
    {"PlayerSkillMissing", "PlayerSkillSO",
     [](Json& rows) {
         EraseWhere(rows, [](const Json& r) { return r["Name"] == "SkillCountdown"; });
     },
     "PlayerSkillSO", "", "Name"},
    {"FourthTier", "PlayerSkillSO", [](Json& rows) { rows.back()["RequiredPlayerLevel"] = 45; },
     "PlayerSkillSO", "", "RequiredPlayerLevel"},
    {"TempleSkillMissing", "TempleSkillSO",
     [](Json& rows) { EraseWhere(rows, [](const Json& r) { return r["Name"] == "GoldPerKill"; }); },
     "TempleSkillSO", "", "Name"},
    {"ElementMissing", "ElementalSO", [](Json& rows) { rows.erase(2); }, "ElementalSO", "",
     "Elemental"},
    {"BoostNameUnparsed", "ElementalBoostSO", [](Json& rows) { rows[0]["Name"] = "ATKBerum"; },
     "ElementalBoostSO", "row 1", "Name"},
    {"StepsOutOfOrder", "TutorialStepSO",
     [](Json& rows) {
         // The fourth and fifth rows get Ids 5 and 4. The pair holds no Id twice, so what is wrong
         // is the order, and it is reported at the first of the two, row 4.
         rows[3]["Id"] = 5;
         rows[4]["Id"] = 4;
     },
     "TutorialStepSO", "row 4", "Id"},
    {"StepOfAnotherTutorial", "TutorialStepSO",
     [](Json& rows) { rows[2]["Tutorial"] = "FirstFight"; }, "TutorialStepSO", "row 3", "Name"},
    {"TutorialRowMissing", "TutorialSO", [](Json& rows) { rows.erase(8); }, "TutorialSO", "", ""},
    {"WheelSlotTwice", "LuckyWheelSlotSO", [](Json& rows) { rows[1]["Slot"] = 1; },
     "LuckyWheelSlotSO", "row 2", "Slot"},
    // The wheel pays MultiFactor x the best battle gold: on a diamond slot that would be
    // gold-sized.
    {"WheelMultiFactorOnDiamond", "LuckyWheelSlotSO",
     [](Json& rows) { rows[1]["MultiFactor"] = 1; }, "LuckyWheelSlotSO", "slot 2", "MultiFactor"},
    {"WheelMultiFactorNegative", "LuckyWheelSlotSO",
     [](Json& rows) { rows[0]["MultiFactor"] = -1; }, "LuckyWheelSlotSO", "slot 1", "MultiFactor"},
    {"DaySevenTooFewRows", "DailyRewardRowSO",
     [](Json& rows) {
         // Counts the rows of day 7 as EraseWhere() walks over them: the first three bring `kept`
         // to 1, 2 and 3 and stay, the fourth makes it 4 and is erased, as are those after it. The
         // && keeps rows of other days out of the count.
         int kept = 0;
         EraseWhere(rows, [&](const Json& r) { return r["Day"] == 7 && ++kept > 3; });
     },
     "DailyRewardRowSO", "", "Day"},
    {"AdsChainLevels", "AdsChainRowSO", [](Json& rows) { rows[0]["MaxLevel2"] = 30; },
     "AdsChainRowSO", "row 1", "MaxLevel3"},
    {"GameConfigNotANumber", "GameConfigSO",
     [](Json& rows) { RowWhere(rows, "Name", "DiamondForResetSkill")["Value"] = "ten"; },
     "GameConfigSO", "DiamondForResetSkill", "Value"},
    {"TownConfigKeyMissing", "TownConfigSO",
     [](Json& rows) {
         EraseWhere(rows,
                    [](const Json& r) { return r["Name"] == "InnovationHouse_RockForResetTree"; });
     },
     "TownConfigSO", "", "Name"},
    {"ShopPackMissing", "ShopSO",
     [](Json& rows) { RowWhere(rows, "Name", "Starter Pack")["Name"] = "Starter"; }, "ShopSO", "",
     "Name"},
    {"TooFewNames", "PlayerNameForRandomSO",
     [](Json& rows) { rows.erase(rows.begin() + 3, rows.end()); }, "PlayerNameForRandomSO", "",
     "Name"},
    {"FeatureMissing", "InnovationHouseFeatureSO", [](Json& rows) { rows.erase(56); },
     "InnovationHouseFeatureSO", "", "Id"},
    {"TextMissing", "en.json", [](Json& texts) { texts.erase("Fire Mage"); }, "CharacterSO", "Id 6",
     "Name"},
    {"ResourceTextMissing", "en.json", [](Json& texts) { texts.erase("Resource_Rock_Desc"); },
     "ResourceSO", "Id 3", "Desc"},
};

INSTANTIATE_TEST_SUITE_P(Seeded, DataValidatorFaults, ::testing::ValuesIn(kFaults),
                         [](const auto& info) { return std::string(info.param.name); });

// Bounds far past anything the game reaches are refused by name, and the checks behind them stay
// bounded: a band's formulas are checked on a sample of its levels, not at two billion of them.
TEST_F(ShippedDataCopy, AbsurdBoundsAreRefusedAndCheckedOnASample) {
    // The sample has to reach far into the band for the Gold problem to show: at level 999,999 the
    // formula still gives 1, and at 1,000,000 it gives 0, which is no longer above 0. Stopping at
    // the highest level a table may name would miss it.
    Edit("CharacterLevelUpSO", [](Json& rows) {
        rows[1]["MaxLevel"] = 2000000000;
        rows[1]["Gold"] = "1000000-level";  // negative from level 1,000,001 on
    });
    Edit("DailyRewardRowSO", [](Json& rows) { rows[0]["Day"] = 2000000000; });
    Edit("AdsChainRowSO", [](Json& rows) { rows[0]["Row"] = 2000000000; });
    std::vector<DataProblem> problems = Validate();
    auto has = [&](const std::string& table, const std::string& field, const std::string& text) {
        return std::any_of(problems.begin(), problems.end(), [&](const DataProblem& p) {
            return p.table == table && p.field == field &&
                   p.message.find(text) != std::string::npos;
        });
    };
    EXPECT_TRUE(has("CharacterLevelUpSO", "MaxLevel",
                    "level 2000000000 is past the highest level a table may name (100000)"))
        << Lines(problems);
    // The start of this message names the level that failed, which depends on how the band is
    // sampled, so only its end is compared.
    EXPECT_TRUE(has("CharacterLevelUpSO", "Gold", "; it must be above 0")) << Lines(problems);
    EXPECT_TRUE(
        has("DailyRewardRowSO", "Day", "day 2000000000 is past the most a table may number"))
        << Lines(problems);
    EXPECT_TRUE(has("AdsChainRowSO", "Row", "chain row 2000000000 is past the most"))
        << Lines(problems);
    // Without a limit, a Day of 2000000000 would ask for nearly two billion missing days, with a
    // problem for each.
    EXPECT_LT(problems.size(), 50000u) << "one problem per missing day, up to the limit";
}

TEST_F(ShippedDataCopy, DamagedFileIsReportedAndTheOthersStillChecked) {
    // The array is cut off after its first cell, so nothing in the file can be read as a table.
    // The second edit, in a file that still parses, shows that the validator goes on after the
    // failure.
    Overwrite("MonsterSO", "[{\"Id\": 1,");
    Edit("CharacterSO", [](Json& rows) { RowWhere(rows, "Id", 6)["ATK"] = "0"; });
    std::vector<DataProblem> problems = Validate();
    auto has = [&](const std::string& table, const std::string& field) {
        return std::any_of(problems.begin(), problems.end(), [&](const DataProblem& p) {
            return p.table == table && p.field == field;
        });
    };
    // The empty field stands for a problem of the file as a whole, with no cell to name.
    EXPECT_TRUE(has("MonsterSO", "")) << Lines(problems);
    EXPECT_TRUE(has("CharacterSO", "ATK")) << Lines(problems);
}

TEST_F(ShippedDataCopy, DamagedSettingsAreReportedWithoutTheirValues) {
    // The closing brace is missing, so parsing fails right after the value. A parser's error text
    // may quote what it last read, and the reported problem must not pass that on.
    std::ofstream(dir_ / "settings.json") << "{\"aes_key_text\": \"secret-value\"";
    std::vector<DataProblem> problems = Validate();
    ASSERT_EQ(problems.size(), 1u) << Lines(problems);
    EXPECT_EQ(problems.front().table, "settings.json");
    EXPECT_EQ(Lines(problems).find("secret-value"), std::string::npos);
}

TEST_F(ShippedDataCopy, MissingFileIsReported) {
    fs::remove(FileOf("TutorialSO"));
    std::vector<DataProblem> problems = Validate();
    // A missing table may bring further problems in tables that refer to it, so the count is left
    // open, but the file itself has to come first in the list.
    ASSERT_FALSE(problems.empty());
    EXPECT_EQ(problems.front().table, "TutorialSO");
    EXPECT_NE(problems.front().message.find("cannot read"), std::string::npos);
}

TEST_F(ShippedDataCopy, ASecondLocaleMustHoldEveryEnglishKeyWithItsPlaceholders) {
    // The untouched copy has to pass first, so that the problems listed below can come only from
    // the edit.
    EXPECT_TRUE(Validate().empty());
    // Both placeholder forms are covered, {0} and [0], and the number counts as well: "[1]" does
    // not stand in for "[0]". The empty text for "Lv {0}" is reported as empty only, not for its
    // lost placeholder too.
    Edit("fr.json", [](Json& texts) {
        texts.erase("Gold");
        texts["Wave {0}"] = "Vague";
        texts["Lv {0}"] = "";
        texts["Connect with your [0] account to keep your progress."] = "Connectez [1]";
        texts["Not a key"] = "Pas une clé";
    });
    std::vector<std::string> lines;
    for (const DataProblem& p : Validate()) lines.push_back(p.ToString());
    // The order of the problems is left open, but the list must be complete: a sixth problem would
    // fail the test.
    EXPECT_THAT(lines,
                ::testing::UnorderedElementsAre(
                    "fr.json: -: \"Gold\": the key of en.json has no text here",
                    "fr.json: -: \"Wave {0}\": the text does not keep the key's placeholders",
                    "fr.json: -: \"Lv {0}\": the text is empty or not a string",
                    "fr.json: -: \"Connect with your [0] account to keep your progress.\": the "
                    "text does not keep the key's placeholders",
                    "fr.json: -: \"Not a key\": the key is not in en.json"));
}

TEST_F(ShippedDataCopy, PrintsOneLinePerProblemAndReturnsTheCount) {
    Edit("CharacterSO", [](Json& rows) {
        RowWhere(rows, "Id", 1)["ATK"] = "0";
        RowWhere(rows, "Id", 2)["HP"] = "-1";
    });
    std::ostringstream out;
    int count = RunDataValidation(dir_, out);
    EXPECT_EQ(count, 2) << out.str();
    // Written back one key per line: the second row starts after the first one's 18 lines.
    EXPECT_EQ(out.str(),
              "CharacterSO: line 2, row 1 (Id 1): ATK: formula \"0\" gives 0 at level 1; it must "
              "be above 0\n"
              "CharacterSO: line 20, row 2 (Id 2): HP: formula \"-1\" gives -1 at level 1; it "
              "must be above 0\n");
}

// The shipped file with `from` replaced by `to` on line `line` (one row per line).
void ReplaceOnLine(const fs::path& file, int line, const std::string& from, const std::string& to) {
    // Works on the text and not on parsed JSON, so the other lines keep their numbers and layout,
    // which Edit() would change. Only the first `from` on the line is replaced.
    std::ifstream in(file);
    std::string text, current;
    for (int n = 1; std::getline(in, current); ++n) {
        if (n == line) {
            const size_t at = current.find(from);
            // Leaves this function before the file is written, so a shipped row that no longer
            // holds `from` is reported with its text and the copy stays as it was. An ASSERT needs
            // a function returning void, which is why this one returns nothing.
            ASSERT_NE(at, std::string::npos) << "line " << line << ": " << current;
            current.replace(at, from.size(), to);
        }
        text += current + "\n";
    }
    // The same path is opened for writing next, which empties it, so reading has to be finished by
    // then.
    in.close();
    std::ofstream(file) << text;
}

// A cell the table cannot read is one problem naming its file line, the rest of its row and the
// other rows are still checked, and the game's own start-up names the same line.
TEST_F(ShippedDataCopy, ABadCellIsOneProblemOnItsFileLine) {
    ReplaceOnLine(FileOf("CharacterSO"), 3, "\"GoldToUnlock\": 1000", "\"GoldToUnlock\": \"lots\"");
    std::vector<DataProblem> problems = Validate();
    ASSERT_EQ(problems.size(), 1u) << Lines(problems);
    EXPECT_EQ(problems[0].table, "CharacterSO");
    EXPECT_EQ(problems[0].row, "line 3, row 2");
    EXPECT_EQ(problems[0].field, "GoldToUnlock");

    ConfigTables tables;
    // The loader stops with an exception at the bad cell. ADD_FAILURE() is reached only if nothing
    // was thrown, and an exception of another type is not caught here, so it fails the test too.
    try {
        tables.LoadFromDirectory(dir_ / "config");
        ADD_FAILURE() << "loaded";
    } catch (const TableFileError& e) {
        EXPECT_EQ(e.FileLine(), 3);
        EXPECT_NE(std::string(e.what()).find("Table CharacterSO, line 3, row 2, field"),
                  std::string::npos)
            << e.what();
    }

    // A second fault in another row, and one in a content rule of a third, are still seen.
    ReplaceOnLine(FileOf("CharacterSO"), 9, "\"OrderInList\": ", "\"OrderInList\": \"x\", \"_\": ");
    // This goes to another file, so the rewriting done by Edit() leaves the line numbers of
    // CharacterSO as they are.
    Edit("CharacterSkillSO",
         [](Json& rows) { RowWhere(rows, "Id", 5)["CharacterName"] = "Archerr"; });
    problems = Validate();
    ASSERT_EQ(problems.size(), 4u) << Lines(problems);
    // Returns a text that matches no real row when the problem is absent, so the comparison fails
    // with a readable value.
    auto where = [&](const std::string& table, const std::string& field) {
        for (const auto& p : problems)
            if (p.table == table && p.field == field) return p.row;
        return std::string("(none)");
    };
    EXPECT_EQ(where("CharacterSO", "GoldToUnlock"), "line 3, row 2");
    EXPECT_EQ(where("CharacterSO", "OrderInList"), "line 9, row 8");
    EXPECT_EQ(where("CharacterSO", "_"), "line 9, row 8") << "an unknown key of that row";
    EXPECT_NE(where("CharacterSkillSO", "CharacterName"), "(none)");
}

TEST_F(ShippedDataCopy, ALevelUpPriceThatFallsAtABandIsRefused) {
    // Both formulas stay above 0 and rise within their own band, so looking at one row at a time
    // would find nothing wrong. The fall shows only across the edge: 150+0.6*12^1.75 is about 196,
    // against the 962 that the first band gives at level 11.
    Edit("CastleDefenseUnitLevelUpSO", [](Json& rows) { rows[1]["Gold"] = "150+0.6*level^1.75"; });
    Edit("CharacterLevelUpSO", [](Json& rows) { rows[1]["Gold"] = "1+0.5*level^1.75"; });
    std::vector<DataProblem> problems = Validate();
    ASSERT_EQ(problems.size(), 2u) << Lines(problems);
    for (const auto& p : problems) EXPECT_EQ(p.field, "Gold");
    const std::string lines = Lines(problems);
    EXPECT_NE(
        lines.find("CastleDefenseUnitLevelUpSO: line 7, row 2 (12-400): Gold: the price falls "
                   "from 962 at level 11 to 196 at level 12"),
        std::string::npos)
        << lines;
    EXPECT_NE(lines.find("CharacterLevelUpSO: line 7, row 2 (21-500): Gold: the price falls from "
                         "180 at level 20 to 104 at level 21"),
              std::string::npos)
        << lines;
}

// Every setting the game reads must let it start: the problem names the setting, never its value.
TEST_F(ShippedDataCopy, SettingsThatWouldStopTheGameAreRefused) {
    // `value` is Json and not a string, so that a number or an array can take the place of a text.
    // `message` needs to be only a part of the reported one.
    struct Case {
        const char* key;
        Json value;
        const char* message;
    };
    const std::vector<Case> cases = {
        {"db_key_text", "gUmXvEzUlrvmypkoiD7w", "must give a 64-byte database key"},
        {"db_key_text", 12, "is not of the type the game reads"},
        {"aes_key_text", "8EqZxl3VrktWoZj0uZvwDBsfQADbK8a", "must be exactly 32 ASCII characters"},
        {"aes_key_text", "8EiPfu6RohpYlKq7xDsrZAbsNIWhH4\u00e9", "must be exactly 32 ASCII"},
        {"editor_device_id", "imuJ71SJGjch607UardG3L", "must be at least 32 characters"},
        {"device_id_app_key", "", "is empty"},
        {"list_salt", Json::array({"kmesxsks", "vtufmxu"}), "must hold 16 texts"},
        {"connectivity_probe_url", "ftp://example.com/", "is not an http:// or https:// address"},
        {"connectivity_probe_url", "http://", "is not an http:// or https:// address"},
        {"server_base_address", "http://api.ramparion.invalid/", "is not an https:// address"},
        {"internet_reachable", "yes", "is not of the type the game reads"},
    };
    std::ifstream in(dir_ / "settings.json");
    const Json shipped = Json::parse(in);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " = " + c.value.dump());
        // Each case starts from the shipped settings again, so the faults do not add up and
        // exactly one problem can be expected.
        Json settings = shipped;
        settings[c.key] = c.value;
        std::ofstream(dir_ / "settings.json") << settings.dump(2);
        std::vector<DataProblem> problems = Validate();
        ASSERT_EQ(problems.size(), 1u) << Lines(problems);
        EXPECT_EQ(problems[0].table, "settings.json");
        EXPECT_EQ(problems[0].field, c.key);
        EXPECT_NE(problems[0].message.find(c.message), std::string::npos) << problems[0].message;
        if (c.value.is_string() && c.value.get<std::string>().size() > 7) {
            EXPECT_EQ(Lines(problems).find(c.value.get<std::string>()), std::string::npos);
        }
    }
    {
        // A key missing from the file, and one overridden from the environment, count too.
        Json settings = shipped;
        settings.erase("aes_key_text");
        std::ofstream(dir_ / "settings.json") << settings.dump(2);
        // Has to be alive while Validate() runs, so it is declared before that call and lasts to
        // the end of this block. The file still holds the shipped db_key_text, so the second
        // problem can come only from the environment.
        engine::testing::ScopedEnv env("RAMPARION_DB_KEY_TEXT", "short");
        std::vector<DataProblem> problems = Validate();
        ASSERT_EQ(problems.size(), 2u) << Lines(problems);
        EXPECT_EQ(problems[0].field, "aes_key_text");
        EXPECT_EQ(problems[0].message, "is missing");
        EXPECT_EQ(problems[1].field, "db_key_text");
    }
}

}  // namespace
}  // namespace ramparion

namespace ramparion {
namespace {

// An edit such as a renamed hero may also cause problems in other tables, so the picture tests
// narrow the list to one table before they count.
std::vector<DataProblem> OfTable(const std::vector<DataProblem>& all, const std::string& table) {
    std::vector<DataProblem> out;
    for (const auto& p : all)
        if (p.table == table) out.push_back(p);
    return out;
}

TEST_F(ShippedDataCopy, EveryAddressNeedsAPictureWhoseGlyphsTheFontHas) {
    // `count` is the number of problems expected for pictures.json alone. `expected` is looked for
    // only in the first of them.
    struct Case {
        const char* what;
        std::function<void(const ShippedDataCopy&)> edit;
        std::string expected;
        size_t count = 1;
    };
    const std::vector<Case> cases = {
        {"a hero the table does not know",
         [](const ShippedDataCopy& t) {
             t.Edit("CharacterSO", [](Json& rows) { RowWhere(rows, "Id", 1)["Name"] = "Sniper"; });
         },
         "pictures.json: -: Names: no picture for \"Sniper.prefab\"",
         // and for its avatar
         2},
        {"a glyph the font lacks",
         [](const ShippedDataCopy& t) {
             t.Edit("pictures.json",
                    [](Json& doc) { doc["Pictures"][0]["Glyphs"] = "\xee\x80\x80"; });
         },
         "pictures.json: picture 1 (Archer.prefab): Glyphs: the picture font has no glyph "
         "\"\xee\x80\x80\""},
        {"a name given twice",
         [](const ShippedDataCopy& t) {
             // The first picture keeps the name as well, so it is the later holder, picture 2,
             // that is reported.
             t.Edit("pictures.json",
                    [](Json& doc) { doc["Pictures"][1]["Names"].push_back("Archer.prefab"); });
         },
         "pictures.json: picture 2 (Bow Master.prefab): Names: \"Archer.prefab\" is also named "
         "by picture 1"},
        {"a kind the code draws",
         [](const ShippedDataCopy& t) {
             // Changes the name inside its list and leaves the picture in place. If no picture had
             // "Worker" as its first name, nothing would change and the count below would fail.
             t.Edit("pictures.json", [](Json& doc) {
                 for (auto& e : doc["Pictures"])
                     if (e["Names"][0] == "Worker") e["Names"][0] = "Miner";
             });
         },
         "pictures.json: -: Names: no picture for \"Worker\", which the game draws"},
        {"a damaged table",
         [](const ShippedDataCopy& t) { t.Overwrite("pictures.json", "{\"Pictures\": [{]}"); },
         "is not JSON"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The fixture's hooks are called by hand to give each case an undamaged copy. TearDown()
        // has to come first, since SetUp() points dir_ at a new folder and the old one could no
        // longer be deleted. The copy of the last case is removed by GoogleTest's own TearDown()
        // call.
        TearDown();
        SetUp();
        c.edit(*this);
        const auto problems = OfTable(Validate(), "pictures.json");
        ASSERT_EQ(problems.size(), c.count) << Lines(problems);
        EXPECT_NE(problems.front().ToString().find(c.expected), std::string::npos)
            << Lines(problems);
    }
}

TEST_F(ShippedDataCopy, WithoutThePictureFontTheDataFails) {
    // Built here and not through the fixture's Validate(), because the font path has to be set
    // between loading and validating.
    DataValidator validator;
    validator.LoadFromAssets(dir_);
    // Points into the temporary folder, where no such file exists, so the result does not depend
    // on the fonts installed on the machine.
    validator.SetPictureFont(dir_ / "no-such-font.ttf");
    const auto problems = OfTable(validator.Validate(), "pictures.json");
    ASSERT_EQ(problems.size(), 1u) << Lines(problems);
    // The message has to name the package that brings the font, so that whoever runs the check
    // knows what to install.
    EXPECT_NE(problems.front().message.find("fonts-noto-color-emoji"), std::string::npos);
}

}  // namespace
}  // namespace ramparion
