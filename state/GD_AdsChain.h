#pragma once
// The chain of ad rewards in memory: rows claimed one ad at a time, and after the last row an
// 8-hour countdown on UTC time before the home screen draws a new chain.
#include <cstdint>
#include <vector>

#include "framework/TimeCountdown.h"
#include "state/BaseGD_LocalData.h"
#include "state/records/AdsChainRow.h"
#include "state/records/Resource.h"

namespace ramparion {

class GD_AdsChain : public BaseGD_LocalData<GD_AdsChain> {
    friend Singleton<GD_AdsChain>;

  public:
    static constexpr int32_t TIME_COUNTDOWN_IN_HOURS = 8;
    static constexpr int32_t TIME_COUNTDOWN_IN_SECONDS = TIME_COUNTDOWN_IN_HOURS * 3600;

    std::vector<GameData::AdsChainRow> Rows;
    // An unset start means no countdown is running (it reads as zero).
    ramparion::TimeCountdown TimeCountdown = GetTimeCountdown_Reset();

    // A missing row writes a fresh chain.
    void LoadFromDb() override;
    // The row takes `resource` in memory only; the table keeps the reward drawn for it. Claiming
    // the last row starts the countdown now. Throws RowNotFoundError for a row the chain lacks.
    void ClaimRow(int32_t row, const GameData::Resource& resource);
    void ResetAdsChain();

    static ramparion::TimeCountdown GetTimeCountdown_Reset();
    // Sized by the player's level in memory.
    static std::vector<GameData::AdsChainRow> GetAdsChainRows_Reset();

  private:
    GD_AdsChain() = default;
};

}  // namespace ramparion
