/*
 * Holds one table object per shipped file, with the field name as the table's identity: it names
 * the file and appears in error texts. The constructor sets those names, LoadFromDirectory fills
 * the rows, and TablesByField lets code walk over the set without naming each field.
 * DatabaseConfigManager inherits the struct, so these fields are its own members and its patches
 * change them in place.
 */
#pragma once
// Every shipped configuration table, as one set loaded together from assets/config/<Field>.json.
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "data/config/tables/AdsChainRowSO.h"
#include "data/config/tables/CastleDefenseUnitLevelUpSO.h"
#include "data/config/tables/CastleLevelUpSO.h"
#include "data/config/tables/CastleSO.h"
#include "data/config/tables/CastleUnlockPlaceSO.h"
#include "data/config/tables/CharacterLevelUpSO.h"
#include "data/config/tables/CharacterSO.h"
#include "data/config/tables/CharacterSkillSO.h"
#include "data/config/tables/CharacterSkillValueSO.h"
#include "data/config/tables/ColonyFeatureSO.h"
#include "data/config/tables/DailyRewardRowSO.h"
#include "data/config/tables/ElementalBoostSO.h"
#include "data/config/tables/ElementalSO.h"
#include "data/config/tables/GameConfigSO.h"
#include "data/config/tables/GoldMineCollectSO.h"
#include "data/config/tables/GoldMineLevelUpSO.h"
#include "data/config/tables/InnovationHouseFeatureSO.h"
#include "data/config/tables/LuckyWheelSlotSO.h"
#include "data/config/tables/MonsterLabSO.h"
#include "data/config/tables/MonsterSO.h"
#include "data/config/tables/MonsterWaveInfinitySO.h"
#include "data/config/tables/MonsterWaveLimitSO.h"
#include "data/config/tables/PlayerLevelUpSO.h"
#include "data/config/tables/PlayerNameForRandomSO.h"
#include "data/config/tables/PlayerSkillSO.h"
#include "data/config/tables/ResourceSO.h"
#include "data/config/tables/ShopSO.h"
#include "data/config/tables/StorageLevelUpSO.h"
#include "data/config/tables/StorageMaxCapSO.h"
#include "data/config/tables/TempleSkillSO.h"
#include "data/config/tables/TownBuildingSO.h"
#include "data/config/tables/TownConfigSO.h"
#include "data/config/tables/TownUnlockPlaceSO.h"
#include "data/config/tables/TutorialSO.h"
#include "data/config/tables/TutorialStepSO.h"

namespace ramparion {

struct ConfigTables {
    // The types are qualified because the field takes over the class name inside this struct; a
    // bare name would change its meaning partway through the struct.
    ramparion::AdsChainRowSO AdsChainRowSO;
    ramparion::CastleSO CastleSO;
    // The variant that DatabaseConfigManager::CastleUnlockPlaceSO() returns.
    ramparion::CastleUnlockPlaceSO CastleUnlockPlaceSO_AB_TheFirstUnlockHero_0_1;
    // Loaded like the other tables, so its file must exist and parse or the whole load fails.
    ramparion::CastleUnlockPlaceSO CastleUnlockPlaceSO_AB_TheFirstUnlockHero_2;
    ramparion::CharacterSkillSO CharacterSkillSO;
    ramparion::CharacterSkillValueSO CharacterSkillValueSO;
    // InitData patches these rows after loading: model addresses for some characters, and the gold
    // price for ids 1 to 14.
    ramparion::CharacterSO CharacterSO;
    ramparion::ColonyFeatureSO ColonyFeatureSO;
    ramparion::DailyRewardRowSO DailyRewardRowSO;
    ramparion::ElementalBoostSO ElementalBoostSO;
    ramparion::ElementalSO ElementalSO;
    // Rows of Name and Value texts. GetGameConfigValueByKey takes the first row with the name and
    // converts its text on each call, so a badly formed value shows up at the lookup and not at
    // loading.
    ramparion::GameConfigSO GameConfigSO;
    ramparion::GoldMineCollectSO GoldMineCollectSO;
    ramparion::InnovationHouseFeatureSO InnovationHouseFeatureSO;
    ramparion::LuckyWheelSlotSO LuckyWheelSlotSO;
    ramparion::MonsterLabSO MonsterLabSO;
    // Some rows get other model and image addresses in InitData, depending on a remote switch.
    ramparion::MonsterSO MonsterSO;
    ramparion::PlayerLevelUpSO PlayerLevelUpSO;
    ramparion::PlayerSkillSO PlayerSkillSO;
    ramparion::ResourceSO ResourceSO;
    ramparion::ShopSO ShopSO;
    ramparion::StorageMaxCapSO StorageMaxCapSO;
    ramparion::TempleSkillSO TempleSkillSO;
    ramparion::TownBuildingSO TownBuildingSO;
    // Looked up like GameConfigSO, through GetTownConfigValueByKey; an unknown key throws.
    ramparion::TownConfigSO TownConfigSO;
    ramparion::TownUnlockPlaceSO TownUnlockPlaceSO;
    ramparion::TutorialSO TutorialSO;
    ramparion::TutorialStepSO TutorialStepSO;
    ramparion::CastleLevelUpSO CastleLevelUpSO;
    ramparion::CharacterLevelUpSO CharacterLevelUpSO;
    ramparion::GoldMineLevelUpSO GoldMineLevelUpSO;
    ramparion::StorageLevelUpSO StorageLevelUpSO;
    ramparion::CastleDefenseUnitLevelUpSO CastleDefenseUnitLevelUpSO;
    ramparion::MonsterWaveLimitSO MonsterWaveLimitSO;
    ramparion::MonsterWaveInfinitySO MonsterWaveInfinitySO;
    // Must have at least one row before RandomPlayerName is called, which throws on an empty
    // table.
    ramparion::PlayerNameForRandomSO PlayerNameForRandomSO;

    ConfigTables();
    // Deleting the copy also leaves the struct without a move, so the table addresses given out by
    // TablesByField stay valid for the object's life.
    ConfigTables(const ConfigTables&) = delete;
    ConfigTables& operator=(const ConfigTables&) = delete;

    // The tables by field name, in declaration order (the file of each is <name>.json).
    std::vector<std::pair<std::string, BaseTable*>> TablesByField();
    // Reads every table of `dir`. All files are read before any table changes, so a failure
    // (naming the file, and the table, row and field for bad content) leaves every table as it was.
    void LoadFromDirectory(const std::filesystem::path& dir);
};

}  // namespace ramparion
