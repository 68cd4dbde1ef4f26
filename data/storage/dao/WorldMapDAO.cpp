/*
 * Both writes change the existing world map row inside Update; Unlock appends at the end of the
 * list, so an id passed twice is listed twice.
 */
#include "data/storage/dao/WorldMapDAO.h"

#include "data/storage/dao/DaoRows.h"

namespace ramparion::DiskData {

void WorldMapDAO::Unlock(int32_t colonyId) {
    Update([&] { DaoRows::Only<WorldMap>(DbInstance)->ColonyIds.push_back(colonyId); });
}

void WorldMapDAO::SetResourceUtcTimeFrom(const engine::DateTimeOffset& dateTimeUTC) {
    Update([&] { DaoRows::Only<WorldMap>(DbInstance)->TimeFrom = dateTimeUTC; });
}

}  // namespace ramparion::DiskData
