/*
 * Keeps the colonies' spawn lists in a vector that mirrors the table. Loading replaces the whole
 * vector, generating swaps one entry and saves them all, and removing takes one entry out of
 * memory and table. Lookups read memory only, so they rely on an earlier load or generation.
 */
#include "state/GD_MonsterColony.h"

#include <algorithm>

#include "battle/waves/WaveGenerator.h"
#include "data/storage/dao/MonsterColonyDAO.h"
#include "state/SpawnUnits.h"

namespace ramparion {

void GD_MonsterColony::LoadFromDb() {
    std::vector<std::shared_ptr<DiskData::MonsterColony>> stored;
    {
        DiskData::MonsterColonyDAO dao;
        stored = dao.GetAll();
    }
    // Built aside and moved in last, so an exception while converting a row leaves the previous
    // cache in place.
    std::vector<GameData::MonsterColony> colonies;
    colonies.reserve(stored.size());
    for (const auto& row : stored)
        colonies.push_back({row->Colony, SpawnUnits::FromStored(row->SpawnUnits)});
    MonsterColonies = std::move(colonies);
}

void GD_MonsterColony::GenerateColony(int32_t colonyId) {
    // The new list exists before the old one is erased, so a generator that throws leaves the
    // cache as it was.
    GameData::MonsterColony colony{
        colonyId, SpawnUnits::FromGenerated(WaveGenerator().GenerateColony(colonyId))};
    std::erase_if(MonsterColonies, [&](const auto& c) { return c.Colony == colonyId; });
    MonsterColonies.push_back(std::move(colony));
    DiskData::MonsterColonyDAO dao;
    dao.SaveColony(MonsterColonies);
}

void GD_MonsterColony::RemoveColony(int32_t colonyId) {
    std::erase_if(MonsterColonies, [&](const auto& c) { return c.Colony == colonyId; });
    DiskData::MonsterColonyDAO dao;
    dao.RemoveColony(colonyId);
}

const GameData::MonsterColony* GD_MonsterColony::FindColony(int32_t colonyId) const {
    auto it = std::find_if(MonsterColonies.begin(), MonsterColonies.end(),
                           [&](const auto& c) { return c.Colony == colonyId; });
    // Points into the vector: a later load, generation or removal can invalidate it, so callers
    // should not keep it.
    return it == MonsterColonies.end() ? nullptr : &*it;
}

}  // namespace ramparion
