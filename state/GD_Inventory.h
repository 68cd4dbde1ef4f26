#pragma once
// The amounts of every resource the player owns and the one place they change: each change
// publishes ResourceChanged; outside battles it is saved at once, during battles kept in memory
// until the end-of-battle save.
#include <cstdint>
#include <map>
#include <mutex>
#include <vector>

#include "data/config/Define/Resource.h"
#include "state/BaseGD_LocalData.h"
#include "state/records/Resource.h"

namespace ramparion {

class GD_Inventory : public BaseGD_LocalData<GD_Inventory> {
    friend Singleton<GD_Inventory>;

  public:
    // Guards the in-memory changes; ResourceChanged listeners run under it and may re-enter.
    std::recursive_mutex syncLock;
    std::map<int32_t, GameData::Resource> OwnedResources;

    // One entry per stored row, then 0 for every resource of the resource table without a row.
    void LoadFromDb() override;

    // A copy of the entry; an id without one gives amount 0 and is not added.
    GameData::Resource GetResource(int32_t resourceId) const;

    void ChangeResourceOnlyInMemory(int32_t resourceId, int64_t amountChange, bool zeroIfNegative);
    void ChangeGoldOnlyInMemory(int64_t amountChange, bool zeroIfNegative);
    void ChangeDiamondOnlyInMemory(int64_t amountChange, bool zeroIfNegative);
    void ChangeX3SpeedOnlyInMemory(int64_t amountChange, bool zeroIfNegative);
    void ChangeAutoOnlyInMemory(int64_t amountChange, bool zeroIfNegative);

    // The message goes out before the save, so listeners see the new amount even when it fails.
    void ChangeResouce(int32_t resourceId, int64_t amountChange, bool zeroIfNegative);
    void ChangeGold(int64_t amountChange, bool zeroIfNegative);
    void ChangeDiamond(int64_t amountChange, bool zeroIfNegative);
    // One message and one save per element, in order.
    void ChangeResouces(const std::vector<GameData::Resource>& resourcesChange,
                        bool zeroIfNegative);

    bool HaveEnoughAmount(int32_t resourceId, int64_t amountNeed) const;
    // True for an empty list.
    bool HaveEnoughAmount(const std::vector<GameData::Resource>& resourcesNeed) const;
    bool HaveEnoughGold(int64_t amountNeed) const;
    bool HaveEnoughDiamond(int64_t amountNeed) const;
    bool HaveEnoughRock(int64_t amountNeed) const;
    bool HaveEnoughAuto(int64_t amountNeed) const;
    bool HaveEnoughX3Speed(int64_t amountNeed) const;

    // Saves every entry (negative ones set to 0 first when asked); publishes nothing.
    void SaveAllResourcesInMemToDisk(bool zeroIfNegative);

  private:
    GD_Inventory() = default;
    // Returns the new amount.
    int64_t ApplyChange(int32_t resourceId, int64_t amountChange, bool zeroIfNegative);

    static constexpr int32_t Id(Define::Resource resource) {
        return static_cast<int32_t>(resource);
    }
};

}  // namespace ramparion
