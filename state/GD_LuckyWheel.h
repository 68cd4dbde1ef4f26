#pragma once
// The lucky wheel in memory: each local calendar day has its own quota of spins and its own slot
// amounts, drawn again on the first load or popup opening of a later day.
#include <cstdint>
#include <vector>

#include "data/storage/newgame/NewGameCreators.h"
#include "engine/core/DateTimeOffset.h"
#include "state/BaseGD_LocalData.h"
#include "state/records/LuckyWheelSlot.h"

namespace ramparion {

class GD_LuckyWheel : public BaseGD_LocalData<GD_LuckyWheel> {
    friend Singleton<GD_LuckyWheel>;

  public:
    static constexpr int32_t DAY_INTERVAL = 1;
    static constexpr int32_t DEFAULT_REMAINED_QUOTA =
        DiskData::NewGameCreators::NEW_LUCKY_WHEEL_QUOTA;

    engine::DateTimeOffset DateInQuota;
    int32_t RemainedQuota = 0;
    std::vector<GameData::LuckyWheelSlot> Slots;

    // A missing row, or a quota of an earlier day, writes a fresh wheel for today.
    void LoadFromDb() override;
    // True once today's local date is past the quota's date (a clock set back never resets).
    bool CheckDateQuotaToReset() const;
    void ResetLuckyWheel();
    // No lower bound: the popup offers a spin only while quota is left.
    void DecreaseRemainedQuota();

    static engine::DateTimeOffset GetDateInQuota_Reset();
    static std::vector<GameData::LuckyWheelSlot> GetSlots_Reset();

  private:
    GD_LuckyWheel() = default;
};

}  // namespace ramparion
