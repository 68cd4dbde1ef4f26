/*
 * Describes one spawn unit of a colony for its own table, keyed by _id, with columns for monster,
 * level and offset time.
 */
#include "data/storage/records/MonsterColonySpawnUnit.h"

namespace ramparion::DiskData {

const TableDescriptor<MonsterColonySpawnUnit>& MonsterColonySpawnUnit::Descriptor() {
    // Built on the first call; later calls return the same object.
    static const TableDescriptor<MonsterColonySpawnUnit> descriptor(
        "monster_colony_spawn_unit", "MonsterColonySpawnUnit", "_id",
        {Column("Id", "_id", &MonsterColonySpawnUnit::Id),
         Column("MonsterId", "monster_id", &MonsterColonySpawnUnit::MonsterId),
         Column("Level", "level", &MonsterColonySpawnUnit::Level),
         Column("OffsetTime", "offset_time", &MonsterColonySpawnUnit::OffsetTime)});
    return descriptor;
}

}  // namespace ramparion::DiskData
