#pragma once
// The player's progress as one record: every row of the sixteen tables that a backup carries,
// each list in stored order with its linked rows.
#include <memory>
#include <optional>
#include <vector>

#include "data/storage/records/AdsChain.h"
#include "data/storage/records/Building.h"
#include "data/storage/records/Castle.h"
#include "data/storage/records/CastleDefenseUnit.h"
#include "data/storage/records/Character.h"
#include "data/storage/records/DailyReward.h"
#include "data/storage/records/GoldMine.h"
#include "data/storage/records/InnovationHouse.h"
#include "data/storage/records/Inventory.h"
#include "data/storage/records/LuckyWheel.h"
#include "data/storage/records/MonsterLab.h"
#include "data/storage/records/Player.h"
#include "data/storage/records/PlayerSkill.h"
#include "data/storage/records/StorageBuilding.h"
#include "data/storage/records/TempleSkill.h"
#include "data/storage/records/Tutorial.h"
#include "data/storage/records/WorldMap.h"

namespace ramparion::DiskData {

struct DataBackup {
    template <class T>
    using Rows = std::vector<std::shared_ptr<T>>;

    Rows<DiskData::Player> Player;
    Rows<DiskData::Inventory> Inventory;
    Rows<DiskData::Castle> Castle;
    Rows<DiskData::CastleDefenseUnit> CastleDefenseUnit;
    Rows<DiskData::Character> Character;
    Rows<DiskData::MonsterLab> MonsterLab;
    Rows<DiskData::WorldMap> WorldMap;
    Rows<DiskData::AdsChain> AdsChain;
    Rows<DiskData::DailyReward> DailyReward;
    Rows<DiskData::LuckyWheel> LuckyWheel;
    Rows<DiskData::Tutorial> Tutorial;
    Rows<DiskData::Building> Building;
    Rows<DiskData::GoldMine> GoldMine;
    Rows<DiskData::TempleSkill> TempleSkill;
    Rows<DiskData::PlayerSkill> PlayerSkill;
    Rows<DiskData::StorageBuilding> StorageBuilding;
    // Optional, after the sixteen: absent in older backups and in those of a player without
    // innovation-house unlocks; a restore without it leaves the table at its defaults.
    std::optional<Rows<DiskData::InnovationHouse>> InnovationHouse;

    // Calls fn(key, list) for the sixteen lists in the order of the backup's JSON; the optional
    // list is not among them.
    template <class Fn>
    void ForEachList(Fn&& fn) {
        fn("Player", Player);
        fn("Inventory", Inventory);
        fn("Castle", Castle);
        fn("CastleDefenseUnit", CastleDefenseUnit);
        fn("Character", Character);
        fn("MonsterLab", MonsterLab);
        fn("WorldMap", WorldMap);
        fn("AdsChain", AdsChain);
        fn("DailyReward", DailyReward);
        fn("LuckyWheel", LuckyWheel);
        fn("Tutorial", Tutorial);
        fn("Building", Building);
        fn("GoldMine", GoldMine);
        fn("TempleSkill", TempleSkill);
        fn("PlayerSkill", PlayerSkill);
        fn("StorageBuilding", StorageBuilding);
    }
};

}  // namespace ramparion::DiskData
