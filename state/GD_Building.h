#pragma once
// The town: which buildings the player owns and where they stand, and which town places the
// player level has opened. Adds the gold mine and the storage once their level is reached.
#include <cstdint>
#include <vector>

#include "state/BaseGD_LocalData.h"
#include "state/records/Building.h"

namespace ramparion {

class GD_Building : public BaseGD_LocalData<GD_Building> {
    friend Singleton<GD_Building>;

  public:
    static constexpr int32_t kGoldMineId = 1;
    static constexpr int32_t kStorageId = 5;
    static constexpr int32_t kGoldMinePlace = 1000;
    static constexpr int32_t kStoragePlace = 1001;

    std::vector<int32_t> TownPlacesUnlocked;
    std::vector<GameData::Building> Buildings;

    // Reads the player level; throws std::runtime_error when the town table lists no slot for
    // the gold mine or the storage.
    void LoadFromDb() override;
    // Appends the places the player level newly opens and returns only those.
    std::vector<int32_t> CalculatePlacesUnlock();
    void AddBuilding(int32_t id, int32_t position);
    void SetBuilding(int32_t id, int32_t position);
    bool HaveBuildingExist(int32_t id) const;

  private:
    GD_Building() = default;
    void AddWhenReached(int32_t slot, int32_t buildingId);
};

}  // namespace ramparion
