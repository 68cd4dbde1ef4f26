/*
 * Loads the whole set of tables from one directory in two phases. Each file is read and parsed
 * into a staged copy of its table, and the assignment to the live table is queued as a commit. The
 * commits run after the last file has parsed, so a missing file or a bad cell stops the load while
 * the live tables are still untouched. TablesByField and LoadFromDirectory each list the tables on
 * their own, so a new table needs an entry in both.
 */
#include "data/config/ConfigTables.h"

#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <stdexcept>

#include "data/config/TableFileLines.h"

namespace ramparion {

ConfigTables::ConfigTables() {
    // Error texts name the field, which tells the two castle-unlock variants apart.
    for (auto& [name, table] : TablesByField()) table->SetName(name);
}

// The pointers lead to members of this object and are valid as long as it lives. The constructor
// turns each text into the table's name, so it has to match the field it stands beside.
std::vector<std::pair<std::string, BaseTable*>> ConfigTables::TablesByField() {
    return {
        {"AdsChainRowSO", &AdsChainRowSO},
        {"CastleSO", &CastleSO},
        {"CastleUnlockPlaceSO_AB_TheFirstUnlockHero_0_1",
         &CastleUnlockPlaceSO_AB_TheFirstUnlockHero_0_1},
        {"CastleUnlockPlaceSO_AB_TheFirstUnlockHero_2",
         &CastleUnlockPlaceSO_AB_TheFirstUnlockHero_2},
        {"CharacterSkillSO", &CharacterSkillSO},
        {"CharacterSkillValueSO", &CharacterSkillValueSO},
        {"CharacterSO", &CharacterSO},
        {"ColonyFeatureSO", &ColonyFeatureSO},
        {"DailyRewardRowSO", &DailyRewardRowSO},
        {"ElementalBoostSO", &ElementalBoostSO},
        {"ElementalSO", &ElementalSO},
        {"GameConfigSO", &GameConfigSO},
        {"GoldMineCollectSO", &GoldMineCollectSO},
        {"InnovationHouseFeatureSO", &InnovationHouseFeatureSO},
        {"LuckyWheelSlotSO", &LuckyWheelSlotSO},
        {"MonsterLabSO", &MonsterLabSO},
        {"MonsterSO", &MonsterSO},
        {"PlayerLevelUpSO", &PlayerLevelUpSO},
        {"PlayerSkillSO", &PlayerSkillSO},
        {"ResourceSO", &ResourceSO},
        {"ShopSO", &ShopSO},
        {"StorageMaxCapSO", &StorageMaxCapSO},
        {"TempleSkillSO", &TempleSkillSO},
        {"TownBuildingSO", &TownBuildingSO},
        {"TownConfigSO", &TownConfigSO},
        {"TownUnlockPlaceSO", &TownUnlockPlaceSO},
        {"TutorialSO", &TutorialSO},
        {"TutorialStepSO", &TutorialStepSO},
        {"CastleLevelUpSO", &CastleLevelUpSO},
        {"CharacterLevelUpSO", &CharacterLevelUpSO},
        {"GoldMineLevelUpSO", &GoldMineLevelUpSO},
        {"StorageLevelUpSO", &StorageLevelUpSO},
        {"CastleDefenseUnitLevelUpSO", &CastleDefenseUnitLevelUpSO},
        {"MonsterWaveLimitSO", &MonsterWaveLimitSO},
        {"MonsterWaveInfinitySO", &MonsterWaveInfinitySO},
        {"PlayerNameForRandomSO", &PlayerNameForRandomSO},
    };
}

namespace {
// Binary mode keeps the bytes as they are in the file. An empty file is no error here: it gives an
// empty text, which goes on to the table's conversion.
std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw std::runtime_error("Cannot read table file " + file.string());
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// A copy of one table type read from text, so the live table only changes once all have read.
template <class T>
std::function<void()> Stage(T& live, const std::string& name, const std::string& text) {
    // Shared ownership keeps the staged table alive inside the returned function. std::function
    // needs a copyable target, so a lambda holding a unique_ptr would not fit.
    auto staged = std::make_shared<T>();
    // Named before reading, because BaseGenericTable passes Name() on to the row reader for its
    // errors. The commit copies the name along with the rows, so without this line the live table
    // would lose its field name.
    staged->SetName(name);
    TableFileLines::NamingLines(text, [&] { staged->ConvertFromJson(text); });
    // Holds the live table by reference, so it must run while the ConfigTables object exists;
    // LoadFromDirectory runs it before returning.
    return [&live, staged] { live = *staged; };
}
}  // namespace

void ConfigTables::LoadFromDirectory(const std::filesystem::path& dir) {
    // Owns the staged tables through the queued functions. When a later file throws, unwinding
    // destroys this list and drops them with no commit run.
    std::vector<std::function<void()>> commits;
    // "ShopSO" becomes ShopSO.json inside the directory. The file is read as an argument of Stage,
    // before the staged table is created.
    auto file = [&](const char* name) { return ReadFile(dir / (std::string(name) + ".json")); };
    // Each entry gives the field three times: as the live table, as the name in errors and as the
    // file to read. All three must agree, or a table is filled from another's file.
    commits.push_back(Stage(AdsChainRowSO, "AdsChainRowSO", file("AdsChainRowSO")));
    commits.push_back(Stage(CastleSO, "CastleSO", file("CastleSO")));
    // This entry and the next have the same table type, so the compiler would not notice if their
    // fields were swapped.
    commits.push_back(Stage(CastleUnlockPlaceSO_AB_TheFirstUnlockHero_0_1,
                            "CastleUnlockPlaceSO_AB_TheFirstUnlockHero_0_1",
                            file("CastleUnlockPlaceSO_AB_TheFirstUnlockHero_0_1")));
    commits.push_back(Stage(CastleUnlockPlaceSO_AB_TheFirstUnlockHero_2,
                            "CastleUnlockPlaceSO_AB_TheFirstUnlockHero_2",
                            file("CastleUnlockPlaceSO_AB_TheFirstUnlockHero_2")));
    commits.push_back(Stage(CharacterSkillSO, "CharacterSkillSO", file("CharacterSkillSO")));
    commits.push_back(
        Stage(CharacterSkillValueSO, "CharacterSkillValueSO", file("CharacterSkillValueSO")));
    commits.push_back(Stage(CharacterSO, "CharacterSO", file("CharacterSO")));
    commits.push_back(Stage(ColonyFeatureSO, "ColonyFeatureSO", file("ColonyFeatureSO")));
    commits.push_back(Stage(DailyRewardRowSO, "DailyRewardRowSO", file("DailyRewardRowSO")));
    commits.push_back(Stage(ElementalBoostSO, "ElementalBoostSO", file("ElementalBoostSO")));
    commits.push_back(Stage(ElementalSO, "ElementalSO", file("ElementalSO")));
    commits.push_back(Stage(GameConfigSO, "GameConfigSO", file("GameConfigSO")));
    commits.push_back(Stage(GoldMineCollectSO, "GoldMineCollectSO", file("GoldMineCollectSO")));
    commits.push_back(Stage(InnovationHouseFeatureSO, "InnovationHouseFeatureSO",
                            file("InnovationHouseFeatureSO")));
    commits.push_back(Stage(LuckyWheelSlotSO, "LuckyWheelSlotSO", file("LuckyWheelSlotSO")));
    commits.push_back(Stage(MonsterLabSO, "MonsterLabSO", file("MonsterLabSO")));
    commits.push_back(Stage(MonsterSO, "MonsterSO", file("MonsterSO")));
    commits.push_back(Stage(PlayerLevelUpSO, "PlayerLevelUpSO", file("PlayerLevelUpSO")));
    commits.push_back(Stage(PlayerSkillSO, "PlayerSkillSO", file("PlayerSkillSO")));
    commits.push_back(Stage(ResourceSO, "ResourceSO", file("ResourceSO")));
    commits.push_back(Stage(ShopSO, "ShopSO", file("ShopSO")));
    commits.push_back(Stage(StorageMaxCapSO, "StorageMaxCapSO", file("StorageMaxCapSO")));
    commits.push_back(Stage(TempleSkillSO, "TempleSkillSO", file("TempleSkillSO")));
    commits.push_back(Stage(TownBuildingSO, "TownBuildingSO", file("TownBuildingSO")));
    commits.push_back(Stage(TownConfigSO, "TownConfigSO", file("TownConfigSO")));
    commits.push_back(Stage(TownUnlockPlaceSO, "TownUnlockPlaceSO", file("TownUnlockPlaceSO")));
    commits.push_back(Stage(TutorialSO, "TutorialSO", file("TutorialSO")));
    commits.push_back(Stage(TutorialStepSO, "TutorialStepSO", file("TutorialStepSO")));
    commits.push_back(Stage(CastleLevelUpSO, "CastleLevelUpSO", file("CastleLevelUpSO")));
    commits.push_back(Stage(CharacterLevelUpSO, "CharacterLevelUpSO", file("CharacterLevelUpSO")));
    commits.push_back(Stage(GoldMineLevelUpSO, "GoldMineLevelUpSO", file("GoldMineLevelUpSO")));
    commits.push_back(Stage(StorageLevelUpSO, "StorageLevelUpSO", file("StorageLevelUpSO")));
    commits.push_back(Stage(CastleDefenseUnitLevelUpSO, "CastleDefenseUnitLevelUpSO",
                            file("CastleDefenseUnitLevelUpSO")));
    commits.push_back(Stage(MonsterWaveLimitSO, "MonsterWaveLimitSO", file("MonsterWaveLimitSO")));
    commits.push_back(
        Stage(MonsterWaveInfinitySO, "MonsterWaveInfinitySO", file("MonsterWaveInfinitySO")));
    // The last of 36 reads: if this file is missing, the 35 tables staged before it are discarded.
    commits.push_back(
        Stage(PlayerNameForRandomSO, "PlayerNameForRandomSO", file("PlayerNameForRandomSO")));
    // Replaces the rows of the live tables, which also discards patches written into them by
    // DatabaseConfigManager::InitData. Row pointers taken earlier, such as those from FindByLevel,
    // must not be used after this.
    for (auto& commit : commits) commit();
}

}  // namespace ramparion
