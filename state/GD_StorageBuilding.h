#pragma once
// The town storage in memory: its capacity level and the gold waiting in it, including what the
// mine made while the game was closed.
#include <cstdint>

#include "state/BaseGD_LocalData.h"

namespace ramparion {

class GD_StorageBuilding : public BaseGD_LocalData<GD_StorageBuilding> {
    friend Singleton<GD_StorageBuilding>;

  public:
    // 0 while the storage is not built.
    int32_t CapacityLevel() const { return capacityLevel; }
    int64_t GoldInStorage() const { return goldInStorage; }

    // Reads the gold mine, so the mine loads first. Offline gold is not saved here.
    void LoadFromDb() override;
    void UnlockStorageBuilding();
    // Throws std::out_of_range when no band holds the level.
    int64_t GetMaxCapacityGold() const;
    void IncreaseCapacityLevel();
    int64_t GetGoldNeedForCapacityLevelUp() const;
    bool IsMaxLevel() const;
    // Memory only; never above the capacity.
    void IncreaseGoldStorage(int64_t increasedAmount);
    void SaveResourceStorage();
    void CollectResourceStorage();

  private:
    GD_StorageBuilding() = default;

    int32_t capacityLevel = 0;
    int64_t goldInStorage = 0;
};

}  // namespace ramparion
