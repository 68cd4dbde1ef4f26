/*
 * Copies claim states and rewards from the game state onto the stored days, matched by day number,
 * and has the new-game creator rebuild the schedule on a reset. ClaimDay needs exactly one
 * DailyReward row and raises otherwise.
 */
#include "data/storage/dao/DailyRewardDAO.h"

#include <algorithm>

#include "data/storage/dao/DaoRows.h"
#include "data/storage/newgame/NewGameCreators.h"
#include "engine/platform/Clock.h"

namespace ramparion::DiskData {

void DailyRewardDAO::ClaimDay(const std::vector<GameData::DailyRewardDay>& input) {
    Update([&] {
        auto reward = DaoRows::Only<DailyReward>(DbInstance);
        for (const auto& day : reward->Days) {
            // When the input names a day twice, the first entry counts.
            auto match =
                std::find_if(input.begin(), input.end(),
                             [&](const GameData::DailyRewardDay& d) { return d.Day == day->Day; });
            if (match == input.end()) continue;
            day->IsClaimed = match->IsClaimed;
            // The replaced rewards are deleted, not just unlinked, so no orphans pile up.
            auto old = day->Resources;
            // Walks the copy, since removing a resource takes it out of the live list.
            for (const auto& resource : old) DbInstance.Remove(resource);
            day->Resources.clear();
            // New records are built in input order; an empty input list leaves the day without
            // rewards.
            for (const auto& r : match->ResourceWithMultiFactors) {
                auto resource = std::make_shared<DailyRewardDayResource>();
                resource->ResourceId = r.Resource.ResourceId;
                resource->ResourceAmount = r.Resource.Amount;
                resource->MultiFactor = r.MultiFactor;
                day->Resources.push_back(resource);
            }
        }
        reward->DateClaimed = engine::Clock::Current().Today();
    });
}

void DailyRewardDAO::Reset() {
    Update([&] { NewGameCreators::CreateNInsertNew_DailyReward(DbInstance); });
}

}  // namespace ramparion::DiskData
