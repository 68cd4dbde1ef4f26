#include "data/storage/DbSchema.h"

#include "data/storage/records/Account.h"
#include "data/storage/records/AccountLinked.h"
#include "data/storage/records/AdsChain.h"
#include "data/storage/records/AdsChainRow.h"
#include "data/storage/records/AnalyticEventCheckPoint.h"
#include "data/storage/records/Appmetrica.h"
#include "data/storage/records/AppmetricaLevel.h"
#include "data/storage/records/Building.h"
#include "data/storage/records/Castle.h"
#include "data/storage/records/CastleDefenseUnit.h"
#include "data/storage/records/Character.h"
#include "data/storage/records/DailyReward.h"
#include "data/storage/records/DailyRewardDay.h"
#include "data/storage/records/DailyRewardDayResource.h"
#include "data/storage/records/GameSetting.h"
#include "data/storage/records/GoldMine.h"
#include "data/storage/records/InnovationHouse.h"
#include "data/storage/records/Inventory.h"
#include "data/storage/records/Leaderboard.h"
#include "data/storage/records/LeaderboardPlayer.h"
#include "data/storage/records/LuckyWheel.h"
#include "data/storage/records/LuckyWheelSlot.h"
#include "data/storage/records/MonsterColony.h"
#include "data/storage/records/MonsterColonySpawnUnit.h"
#include "data/storage/records/MonsterLab.h"
#include "data/storage/records/MonsterWave.h"
#include "data/storage/records/MonsterWaveSpawnUnit.h"
#include "data/storage/records/Player.h"
#include "data/storage/records/PlayerSkill.h"
#include "data/storage/records/StorageBuilding.h"
#include "data/storage/records/TempleSkill.h"
#include "data/storage/records/Tutorial.h"
#include "data/storage/records/TutorialStep.h"
#include "data/storage/records/WorldMap.h"

namespace ramparion {

const std::vector<const RecordSchema*>& DbSchema::All() {
    static const std::vector<const RecordSchema*> all{
        &DiskData::Account::Descriptor(),
        &DiskData::AccountLinked::Descriptor(),
        &DiskData::AdsChain::Descriptor(),
        &DiskData::AdsChainRow::Descriptor(),
        &DiskData::AnalyticEventCheckPoint::Descriptor(),
        &DiskData::Appmetrica::Descriptor(),
        &DiskData::AppmetricaLevel::Descriptor(),
        &DiskData::Building::Descriptor(),
        &DiskData::Castle::Descriptor(),
        &DiskData::CastleDefenseUnit::Descriptor(),
        &DiskData::Character::Descriptor(),
        &DiskData::DailyReward::Descriptor(),
        &DiskData::DailyRewardDay::Descriptor(),
        &DiskData::DailyRewardDayResource::Descriptor(),
        &DiskData::GameSetting::Descriptor(),
        &DiskData::GoldMine::Descriptor(),
        &DiskData::InnovationHouse::Descriptor(),
        &DiskData::Inventory::Descriptor(),
        &DiskData::Leaderboard::Descriptor(),
        &DiskData::LeaderboardPlayer::Descriptor(),
        &DiskData::LuckyWheel::Descriptor(),
        &DiskData::LuckyWheelSlot::Descriptor(),
        &DiskData::MonsterColony::Descriptor(),
        &DiskData::MonsterColonySpawnUnit::Descriptor(),
        &DiskData::MonsterLab::Descriptor(),
        &DiskData::MonsterWave::Descriptor(),
        &DiskData::MonsterWaveSpawnUnit::Descriptor(),
        &DiskData::Player::Descriptor(),
        &DiskData::PlayerSkill::Descriptor(),
        &DiskData::StorageBuilding::Descriptor(),
        &DiskData::TempleSkill::Descriptor(),
        &DiskData::Tutorial::Descriptor(),
        &DiskData::TutorialStep::Descriptor(),
        &DiskData::WorldMap::Descriptor(),
    };
    return all;
}

}  // namespace ramparion
