/*
 * Caches the unlocked feature ids, loaded once on demand, and saves the whole list on each change.
 */
#include "state/GD_InnovationHouse.h"

#include <algorithm>

#include "data/storage/dao/InnovationHouseDAO.h"

namespace ramparion {

const std::vector<int32_t>& GD_InnovationHouse::FeatureIds() {
    EnsureLoaded();
    return featureIds;
}

bool GD_InnovationHouse::IsUnlocked(int32_t featureId) {
    const auto& ids = FeatureIds();
    return std::find(ids.begin(), ids.end(), featureId) != ids.end();
}

void GD_InnovationHouse::LoadFromDb() {
    DiskData::InnovationHouseDAO dao;
    featureIds = dao.GetFeatureIds();
    loaded = true;
}

void GD_InnovationHouse::EnsureLoaded() {
    if (!loaded) LoadFromDb();
}

void GD_InnovationHouse::Unlock(int32_t featureId) {
    if (IsUnlocked(featureId)) return;
    // IsUnlocked has already loaded the list. The copy is saved before it replaces the member, so
    // a throwing save leaves memory unchanged.
    std::vector<int32_t> next = featureIds;
    next.push_back(featureId);
    DiskData::InnovationHouseDAO dao;
    dao.SetFeatureIds(next);
    featureIds = std::move(next);
}

void GD_InnovationHouse::Reset() {
    DiskData::InnovationHouseDAO dao;
    dao.SetFeatureIds({});
    featureIds.clear();
    // The empty list is now the saved state, so the next read need not load.
    loaded = true;
}

}  // namespace ramparion
