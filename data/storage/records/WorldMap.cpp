/*
 * Maps the world map to one table keyed by _id; the colony ids form a list inside a single column,
 * not a link.
 */
#include "data/storage/records/WorldMap.h"

namespace ramparion::DiskData {

const TableDescriptor<WorldMap>& WorldMap::Descriptor() {
    static const TableDescriptor<WorldMap> descriptor(
        "world_map", "WorldMap", "_id",
        {Column("Id", "_id", &WorldMap::Id), Column("TimeFrom", "time_from", &WorldMap::TimeFrom),
         Column("ColonyIds", "colony_ids", &WorldMap::ColonyIds)});
    return descriptor;
}

}  // namespace ramparion::DiskData
