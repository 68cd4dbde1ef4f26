/*
 * Maps a colony record to its table, keyed by colony number, with the spawn units attached as a
 * link instead of a column.
 */
#include "data/storage/records/MonsterColony.h"

namespace ramparion::DiskData {

const TableDescriptor<MonsterColony>& MonsterColony::Descriptor() {
    static const TableDescriptor<MonsterColony> descriptor(
        "monster_colony", "MonsterColony", "colony",
        {Column("Colony", "colony", &MonsterColony::Colony)},
        {Link("SpawnUnits", "spawn_unit", &MonsterColony::SpawnUnits)});
    return descriptor;
}

}  // namespace ramparion::DiskData
