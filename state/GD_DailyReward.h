#pragma once
// The daily-reward cycle in memory: numbered days whose rewards were drawn when the cycle began,
// claimed over several local calendar days; the first load on a day after the last day's claim
// starts a new cycle.
#include <cstdint>
#include <vector>

#include "engine/core/DateTimeOffset.h"
#include "state/BaseGD_LocalData.h"
#include "state/records/DailyRewardDay.h"

namespace ramparion {

class GD_DailyReward : public BaseGD_LocalData<GD_DailyReward> {
    friend Singleton<GD_DailyReward>;

  public:
    engine::DateTimeOffset StartDate;
    // The zero date until the first claim of a cycle.
    engine::DateTimeOffset DateClaimed;
    std::vector<GameData::DailyRewardDay> Days;

    // A missing row, or a finished cycle seen on a later calendar day, writes a fresh cycle.
    void LoadFromDb() override;
    void ResetDailyReward();
    // Which days may be claimed is the screen's rule; unknown day numbers are ignored.
    void ClaimDay(const std::vector<int32_t>& days);

    static engine::DateTimeOffset GetStartDate_Reset();
    // Throws std::runtime_error when a day of the table lacks rows to draw from.
    static std::vector<GameData::DailyRewardDay> GetDays_Reset();

  private:
    GD_DailyReward() = default;

    bool IsCycleOver() const;
};

}  // namespace ramparion
