/*
 * Loads the stored cycle, marks days as claimed and replaces the cycle once it has ended.
 * LoadFromDb and ResetDailyReward call each other; the loop ends when the row read back holds a
 * cycle that is not over.
 */
#include "state/GD_DailyReward.h"

#include <algorithm>

#include "data/config/DatabaseConfigManager.h"
#include "data/storage/dao/DailyRewardDAO.h"
#include "data/storage/newgame/NewGameRewards.h"
#include "state/LocalCalendar.h"

namespace ramparion {
namespace {

GameData::DailyRewardDay ToDay(const DiskData::DailyRewardDay& stored) {
    GameData::DailyRewardDay day;
    day.Day = stored.Day;
    day.IsClaimed = stored.IsClaimed;
    for (const auto& resource : stored.Resources) {
        GameData::ResourceWithMultiFactor reward;
        reward.Resource = GameData::Resource(resource->ResourceId, resource->ResourceAmount);
        reward.MultiFactor = resource->MultiFactor;
        day.ResourceWithMultiFactors.push_back(reward);
    }
    return day;
}

}  // namespace

void GD_DailyReward::LoadFromDb() {
    {
        // The scope ends this DAO before the reset below opens its own.
        DiskData::DailyRewardDAO dao;
        auto row = dao.GetSingleOrDefault();
        if (row) {
            StartDate = row->StartDate;
            DateClaimed = row->DateClaimed;
            Days.clear();
            for (const auto& day : row->Days) Days.push_back(ToDay(*day));
            if (!IsCycleOver()) return;
        }
    }
    ResetDailyReward();
}

// The last day in the list must be claimed and the local date must have moved on. If it was
// claimed on Monday, the cycle still stands for the rest of Monday and is over from Tuesday.
bool GD_DailyReward::IsCycleOver() const {
    if (DateClaimed == engine::DateTimeOffset::MinValue()) return false;
    if (Days.empty() || !Days.back().IsClaimed) return false;
    return LocalCalendar::DaysBetween(DateClaimed, LocalCalendar::Today()) >= 1;
}

void GD_DailyReward::ResetDailyReward() {
    {
        DiskData::DailyRewardDAO dao;
        dao.Reset();
    }
    LoadFromDb();
}

void GD_DailyReward::ClaimDay(const std::vector<int32_t>& days) {
    std::vector<GameData::DailyRewardDay> claimed;
    for (auto& day : Days) {
        if (std::find(days.begin(), days.end(), day.Day) == days.end()) continue;
        day.IsClaimed = true;
        // Copied after the flag is set, so the DAO receives just the matching days, already marked
        // as claimed.
        claimed.push_back(day);
    }
    DateClaimed = LocalCalendar::Today();
    DiskData::DailyRewardDAO dao;
    dao.ClaimDay(claimed);
}

engine::DateTimeOffset GD_DailyReward::GetStartDate_Reset() {
    return LocalCalendar::Today();
}

std::vector<GameData::DailyRewardDay> GD_DailyReward::GetDays_Reset() {
    return NewGameRewards::DailyRewardDays(DatabaseConfigManager::Instance());
}

}  // namespace ramparion
