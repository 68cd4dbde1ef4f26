/*
 * Describes one spawn unit of a wave for its own table, keyed by _id and separate from the colony
 * spawn units' table.
 */
#include "data/storage/records/MonsterWaveSpawnUnit.h"

namespace ramparion::DiskData {

const TableDescriptor<MonsterWaveSpawnUnit>& MonsterWaveSpawnUnit::Descriptor() {
    // Initialised once, on first use, even if several threads call together.
    static const TableDescriptor<MonsterWaveSpawnUnit> descriptor(
        "monster_wave_spawn_unit", "MonsterWaveSpawnUnit", "_id",
        {Column("Id", "_id", &MonsterWaveSpawnUnit::Id),
         Column("MonsterId", "monster_id", &MonsterWaveSpawnUnit::MonsterId),
         Column("Level", "level", &MonsterWaveSpawnUnit::Level),
         Column("OffsetTime", "offset_time", &MonsterWaveSpawnUnit::OffsetTime)});
    return descriptor;
}

}  // namespace ramparion::DiskData
