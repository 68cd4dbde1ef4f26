/*
 * Tracks conquered colonies and computes their gold on demand from one shared start time instead
 * of accumulating it. Conquest and timer changes go to memory first, then to the DAO. The three
 * gold totals share one loop that looks up each colony's gold row and adds a per-colony amount.
 */
#include "state/GD_WorldMap.h"

#include <algorithm>
#include <cmath>

#include "data/config/DatabaseConfigManager.h"
#include "data/storage/dao/WorldMapDAO.h"
#include "engine/platform/Clock.h"

namespace ramparion {
namespace {

// Null for a colony whose id no gold row covers.
const ColonyFeatureSO::Row* GoldRowOf(int32_t colonyId) {
    for (const auto& row : DatabaseConfigManager::Instance().ColonyFeatureSO.Rows())
        if (row.FromId <= colonyId && colonyId <= row.ToId &&
            row.Feature == GD_WorldMap::GoldPerSecondFeature)
            return &row;
    return nullptr;
}

template <class Term>
int64_t SumOverColonies(const std::vector<int32_t>& colonyIds, Term term) {
    // Each term loses its fraction before being added, so 1.9 and 1.9 give 2, not 3. Colonies
    // without a gold row add nothing.
    int64_t sum = 0;
    for (int32_t id : colonyIds)
        if (const auto* row = GoldRowOf(id)) sum += static_cast<int64_t>(std::trunc(term(*row)));
    return sum;
}

}  // namespace

void GD_WorldMap::LoadFromDb() {
    std::shared_ptr<DiskData::WorldMap> row;
    {
        DiskData::WorldMapDAO dao;
        row = dao.GetFirstOrDefault();
    }
    ColonyIds = row ? row->ColonyIds : std::vector<int32_t>{};
    UtcTimeFrom = row ? row->TimeFrom : engine::DateTimeOffset::MinValue();
}

void GD_WorldMap::UnlockColony(int32_t colonyId) {
    if (std::find(ColonyIds.begin(), ColonyIds.end(), colonyId) != ColonyIds.end()) return;
    ColonyIds.push_back(colonyId);
    {
        DiskData::WorldMapDAO dao;
        dao.Unlock(colonyId);
    }
    // Later conquests leave the start alone, since resetting it would wipe the gold the earlier
    // colonies have built up.
    if (ColonyIds.size() == 1) ResetUtcTimeFrom();
}

void GD_WorldMap::ResetUtcTimeFrom() {
    UtcTimeFrom = engine::Clock::Current().UtcNowOffset();
    DiskData::WorldMapDAO dao;
    dao.SetResourceUtcTimeFrom(UtcTimeFrom);
}

int64_t GD_WorldMap::GetGoldStorage() const {
    // An unset start is MinValue, and the time since then would count as centuries of income.
    if (!HasTimer()) return 0;
    const double seconds =
        std::max(0.0, (engine::Clock::Current().UtcNowOffset() - UtcTimeFrom).TotalSeconds());
    return SumOverColonies(ColonyIds, [&](const ColonyFeatureSO::Row& row) {
        // Capped per colony: 90 seconds at 2 gold give 180, but a capacity of 150 holds it at 150.
        return std::min(seconds * static_cast<double>(row.Value),
                        static_cast<double>(row.Capacity));
    });
}

int64_t GD_WorldMap::GetGoldCapacity() const {
    return SumOverColonies(ColonyIds, [](const ColonyFeatureSO::Row& row) {
        return static_cast<double>(row.Capacity);
    });
}

int64_t GD_WorldMap::GetGoldPerSecond() const {
    return SumOverColonies(
        ColonyIds, [](const ColonyFeatureSO::Row& row) { return static_cast<double>(row.Value); });
}

}  // namespace ramparion
