/*
 * Keeps the owned buildings and the opened town places in memory, and writes building changes
 * through to the database. The load reads the stored buildings, adds the gold mine and the storage
 * if the player level now allows them, then works out the opened places from scratch. It reads the
 * level from GD_Player, so the player must be loaded first.
 */
#include "state/GD_Building.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "data/config/DatabaseConfigManager.h"
#include "data/storage/dao/BuildingDAO.h"
#include "state/GD_GoldMine.h"
#include "state/GD_Player.h"
#include "state/GD_StorageBuilding.h"

namespace ramparion {
namespace {

bool Contains(const std::vector<int32_t>& values, int32_t value) {
    return std::find(values.begin(), values.end(), value) != values.end();
}

}  // namespace

void GD_Building::LoadFromDb() {
    std::vector<std::shared_ptr<DiskData::Building>> rows;
    {
        DiskData::BuildingDAO dao;
        rows = dao.GetAll();
    }
    Buildings.clear();
    for (const auto& row : rows) Buildings.emplace_back(row->Id, row->Place);
    // Must follow the refill above: the ownership test searches Buildings, and an empty list would
    // add both buildings again on each load.
    AddWhenReached(kGoldMinePlace, kGoldMineId);
    AddWhenReached(kStoragePlace, kStorageId);
    // Cleared first so that the calculation finds all places up to the current level, not just new
    // ones.
    TownPlacesUnlocked.clear();
    CalculatePlacesUnlock();
}

void GD_Building::AddWhenReached(int32_t slot, int32_t buildingId) {
    const auto& rows = DatabaseConfigManager::Instance().TownUnlockPlaceSO.Rows();
    auto row = std::find_if(rows.begin(), rows.end(),
                            [&](const auto& r) { return Contains(r.TownPlaces, slot); });
    if (row == rows.end())
        throw std::runtime_error("TownUnlockPlaceSO has no row opening place " +
                                 std::to_string(slot));
    if (GD_Player::Instance().Level < row->PlayerLevel) return;
    // Compares by id alone, so a building that was moved to another place still counts as owned.
    const bool owned = std::any_of(Buildings.begin(), Buildings.end(),
                                   [&](const auto& b) { return b.Id == buildingId; });
    if (owned) return;
    AddBuilding(buildingId, slot);
    // The else branch stands for the storage, as the load passes only these two ids. Another
    // building would need its own branch.
    if (buildingId == kGoldMineId)
        GD_GoldMine::Instance().UnlockGoldMine();
    else
        GD_StorageBuilding::Instance().UnlockStorageBuilding();
}

std::vector<int32_t> GD_Building::CalculatePlacesUnlock() {
    std::vector<int32_t> found;
    const int32_t level = GD_Player::Instance().Level;
    for (const auto& row : DatabaseConfigManager::Instance().TownUnlockPlaceSO.Rows()) {
        // Stopping at the first row above the level relies on the table being sorted by
        // PlayerLevel.
        if (row.PlayerLevel > level) break;
        // Checks found as well, so a place listed in two rows is returned once. With 1 and 2
        // already open and rows now giving 2, 3 and 3, the result is just 3.
        for (int32_t place : row.TownPlaces)
            if (place > 0 && !Contains(TownPlacesUnlocked, place) && !Contains(found, place))
                found.push_back(place);
    }
    TownPlacesUnlocked.insert(TownPlacesUnlocked.end(), found.begin(), found.end());
    return found;
}

void GD_Building::AddBuilding(int32_t id, int32_t position) {
    Buildings.emplace_back(id, position);
    DiskData::BuildingDAO dao;
    dao.AddBuilding(id, position);
}

void GD_Building::SetBuilding(int32_t id, int32_t position) {
    auto building =
        std::find_if(Buildings.begin(), Buildings.end(), [&](const auto& b) { return b.Id == id; });
    // Throws before anything is changed, so memory and table stay as they were.
    if (building == Buildings.end())
        throw std::out_of_range("The player owns no building " + std::to_string(id));
    building->Place = position;
    DiskData::BuildingDAO dao;
    dao.SetBuilding(id, position);
}

bool GD_Building::HaveBuildingExist(int32_t id) const {
    // An owned building at place 0 or below doesn't count as existing in the town.
    return std::any_of(Buildings.begin(), Buildings.end(),
                       [&](const auto& b) { return b.Id == id && b.Place > 0; });
}

}  // namespace ramparion
