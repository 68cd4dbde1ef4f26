#pragma once
// The gold mine in memory: its level, the price of the next level and the gold it makes.
#include <cstdint>

#include "state/BaseGD_LocalData.h"

namespace ramparion {

class GD_GoldMine : public BaseGD_LocalData<GD_GoldMine> {
    friend Singleton<GD_GoldMine>;

  public:
    int32_t GoldMineLevel = 0;

    // A stored level past the table's last level is lowered to it and saved.
    void LoadFromDb() override;
    void UnlockGoldMine();
    void IncreaseLevel();
    // Throws std::out_of_range when no band holds the level.
    int64_t GetGoldNeedForGoldMineLevelUp() const;
    bool IsMaxLevel() const;
    // 0 for a level no band holds (for example a mine not yet built).
    int64_t GetGoldPerSecond() const;
    int64_t GetGoldPerMinute() const { return GetGoldPerSecond() * 60; }

  private:
    GD_GoldMine() = default;
};

}  // namespace ramparion
