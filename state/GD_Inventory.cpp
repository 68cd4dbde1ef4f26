/*
 * Keeps one amount per resource id and sends each single change through ApplyChange, which updates
 * the map and notifies observers. The OnlyInMemory methods stop there, while ChangeResouce also
 * writes the new total to storage. SaveAllResourcesInMemToDisk later stores what the in-memory
 * changes left behind. One lock covers changes, reloads and the full save.
 */
#include "state/GD_Inventory.h"

#include "data/config/DatabaseConfigManager.h"
#include "data/storage/dao/InventoryDAO.h"
#include "framework/ResourceChanged.h"
#include "framework/SingletonObserver.h"

namespace ramparion {

using Define::Resource;

void GD_Inventory::LoadFromDb() {
    std::map<int32_t, GameData::Resource> owned;
    {
        DiskData::InventoryDAO dao;
        for (const auto& row : dao.GetAll())
            owned.insert_or_assign(row->ResourceId,
                                   GameData::Resource(row->ResourceId, row->Amount));
    }
    // Resources known to the config but not stored start at 0; try_emplace leaves the amounts
    // already read as they are.
    for (const auto& row : DatabaseConfigManager::Instance().ResourceSO.Rows())
        owned.try_emplace(row.Id, GameData::Resource(row.Id, 0));
    // Taken only for the swap, so the lock is not held while the database is read.
    std::lock_guard lock(syncLock);
    OwnedResources = std::move(owned);
}

// Returns a copy. An id the map lacks reads as 0, and asking for it adds no entry.
GameData::Resource GD_Inventory::GetResource(int32_t resourceId) const {
    auto it = OwnedResources.find(resourceId);
    return it == OwnedResources.end() ? GameData::Resource(resourceId, 0) : it->second;
}

// Returns the new total so that the caller can save it. Owning 30 and changing by -50 gives 0 with
// zeroIfNegative and -20 without; an unknown id starts from 0.
int64_t GD_Inventory::ApplyChange(int32_t resourceId, int64_t amountChange, bool zeroIfNegative) {
    // Reentrant, so taking it here as well costs the main thread nothing.
    std::lock_guard lock(syncLock);
    auto [it, added] = OwnedResources.try_emplace(resourceId, GameData::Resource(resourceId, 0));
    int64_t& amount = it->second.Amount;
    amount += amountChange;
    if (zeroIfNegative && amount < 0) amount = 0;
    const int64_t now = amount;
    // The map already holds the new total here, so an observer that reads the inventory sees it.
    // The lock is still held during the call.
    SingletonObserver<ResourceChanged>::Instance().Notify(ResourceChanged(resourceId, now));
    return now;
}

// The change stays unsaved until the full save runs or ChangeResouce writes the same resource.
void GD_Inventory::ChangeResourceOnlyInMemory(int32_t resourceId, int64_t amountChange,
                                              bool zeroIfNegative) {
    std::lock_guard lock(syncLock);
    ApplyChange(resourceId, amountChange, zeroIfNegative);
}

void GD_Inventory::ChangeGoldOnlyInMemory(int64_t amountChange, bool zeroIfNegative) {
    ChangeResourceOnlyInMemory(Id(Resource::Gold), amountChange, zeroIfNegative);
}
void GD_Inventory::ChangeDiamondOnlyInMemory(int64_t amountChange, bool zeroIfNegative) {
    ChangeResourceOnlyInMemory(Id(Resource::Diamond), amountChange, zeroIfNegative);
}
void GD_Inventory::ChangeX3SpeedOnlyInMemory(int64_t amountChange, bool zeroIfNegative) {
    ChangeResourceOnlyInMemory(Id(Resource::X3SpeedSecond), amountChange, zeroIfNegative);
}
void GD_Inventory::ChangeAutoOnlyInMemory(int64_t amountChange, bool zeroIfNegative) {
    ChangeResourceOnlyInMemory(Id(Resource::AutoBattleSecond), amountChange, zeroIfNegative);
}

// Writes the total, not the difference, so earlier unsaved changes to this resource are stored
// with it: 100 on disk, 20 added in memory and 5 added here stores 125.
void GD_Inventory::ChangeResouce(int32_t resourceId, int64_t amountChange, bool zeroIfNegative) {
    const int64_t amount = ApplyChange(resourceId, amountChange, zeroIfNegative);
    DiskData::InventoryDAO dao;
    dao.SetResource(resourceId, amount);
}

void GD_Inventory::ChangeGold(int64_t amountChange, bool zeroIfNegative) {
    ChangeResouce(Id(Resource::Gold), amountChange, zeroIfNegative);
}
void GD_Inventory::ChangeDiamond(int64_t amountChange, bool zeroIfNegative) {
    ChangeResouce(Id(Resource::Diamond), amountChange, zeroIfNegative);
}

// Each entry is applied, notified and saved before the next, so repeated ids add up.
void GD_Inventory::ChangeResouces(const std::vector<GameData::Resource>& resourcesChange,
                                  bool zeroIfNegative) {
    for (const auto& change : resourcesChange)
        ChangeResouce(change.ResourceId, change.Amount, zeroIfNegative);
}

bool GD_Inventory::HaveEnoughAmount(int32_t resourceId, int64_t amountNeed) const {
    return GetResource(resourceId).Amount >= amountNeed;
}

// Each entry is compared with the owned amount by itself, and an empty list counts as enough.
bool GD_Inventory::HaveEnoughAmount(const std::vector<GameData::Resource>& resourcesNeed) const {
    for (const auto& need : resourcesNeed)
        if (!HaveEnoughAmount(need.ResourceId, need.Amount)) return false;
    return true;
}

bool GD_Inventory::HaveEnoughGold(int64_t amountNeed) const {
    return HaveEnoughAmount(Id(Resource::Gold), amountNeed);
}
bool GD_Inventory::HaveEnoughDiamond(int64_t amountNeed) const {
    return HaveEnoughAmount(Id(Resource::Diamond), amountNeed);
}
bool GD_Inventory::HaveEnoughRock(int64_t amountNeed) const {
    return HaveEnoughAmount(Id(Resource::Rock), amountNeed);
}
bool GD_Inventory::HaveEnoughAuto(int64_t amountNeed) const {
    return HaveEnoughAmount(Id(Resource::AutoBattleSecond), amountNeed);
}
bool GD_Inventory::HaveEnoughX3Speed(int64_t amountNeed) const {
    return HaveEnoughAmount(Id(Resource::X3SpeedSecond), amountNeed);
}

void GD_Inventory::SaveAllResourcesInMemToDisk(bool zeroIfNegative) {
    DiskData::InventoryDAO dao;
    // Held for the whole loop, so no change made under the lock can fall between two writes.
    std::lock_guard lock(syncLock);
    for (auto& [id, resource] : OwnedResources) {
        // The floor is applied to memory too, so both sides end with the same amount.
        if (zeroIfNegative && resource.Amount < 0) resource.Amount = 0;
        dao.SetResource(id, resource.Amount);
    }
}

}  // namespace ramparion
