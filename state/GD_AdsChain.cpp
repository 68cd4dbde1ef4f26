/*
 * Keeps the ad reward rows and their countdown in step with the stored chain. Loading copies the
 * stored chain into memory, or resets it first when there is none; claiming changes memory and
 * then the table.
 */
#include "state/GD_AdsChain.h"

#include <algorithm>
#include <string>

#include "data/config/DatabaseConfigManager.h"
#include "data/storage/dao/AdsChainDAO.h"
#include "data/storage/dao/RowNotFoundError.h"
#include "data/storage/newgame/NewGameRewards.h"
#include "state/GD_Player.h"

namespace ramparion {

void GD_AdsChain::LoadFromDb() {
    {
        // The inner scope ends this DAO before ResetAdsChain opens its own.
        DiskData::AdsChainDAO dao;
        auto row = dao.GetSingleOrDefault();
        if (row) {
            TimeCountdown = ramparion::TimeCountdown::Create(TIME_COUNTDOWN_IN_SECONDS,
                                                             row->TimeStartCountdownUtc);
            Rows.clear();
            for (const auto& stored : row->Rows) {
                GameData::AdsChainRow entry;
                entry.Row = stored->Row;
                entry.IsClaimed = stored->IsClaimed;
                entry.MultiFactor = stored->MultiFactor;
                entry.Resource = GameData::Resource(stored->ResourceId, stored->ResourceAmount);
                Rows.push_back(entry);
            }
            return;
        }
    }
    // ResetAdsChain calls back into this method, so the recursion ends only because the reset
    // leaves a chain row to find.
    ResetAdsChain();
}

void GD_AdsChain::ClaimRow(int32_t row, const GameData::Resource& resource) {
    auto it = std::find_if(Rows.begin(), Rows.end(),
                           [&](const GameData::AdsChainRow& r) { return r.Row == row; });
    if (it == Rows.end())
        throw DiskData::RowNotFoundError("The ads chain has no row " + std::to_string(row));
    it->Resource = resource;
    it->IsClaimed = true;
    DiskData::AdsChainDAO dao;
    dao.ClaimRow(row);
    // Last means the final entry of Rows, not that all are claimed: with rows 1, 2 and 3, claiming
    // 3 starts the countdown even if 2 is still open.
    if (row != Rows.back().Row) return;
    TimeCountdown = ramparion::TimeCountdown(TIME_COUNTDOWN_IN_SECONDS);
    // Stores the start held in memory, so a later load rebuilds the same countdown.
    dao.SetTimeStartCountdown(TimeCountdown.UTCTimeSaveCache);
}

void GD_AdsChain::ResetAdsChain() {
    {
        DiskData::AdsChainDAO dao;
        dao.Reset();
    }
    LoadFromDb();
}

ramparion::TimeCountdown GD_AdsChain::GetTimeCountdown_Reset() {
    return ramparion::TimeCountdown::Create(TIME_COUNTDOWN_IN_SECONDS,
                                            engine::DateTimeOffset::MinValue());
}

std::vector<GameData::AdsChainRow> GD_AdsChain::GetAdsChainRows_Reset() {
    return NewGameRewards::AdsChainRows(DatabaseConfigManager::Instance(),
                                        GD_Player::Instance().Level);
}

}  // namespace ramparion
