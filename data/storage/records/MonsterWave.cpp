/*
 * Maps a wave record to its table, keyed by wave number, with its spawn units attached as a link.
 */
#include "data/storage/records/MonsterWave.h"

namespace ramparion::DiskData {

const TableDescriptor<MonsterWave>& MonsterWave::Descriptor() {
    static const TableDescriptor<MonsterWave> descriptor(
        "monster_wave", "MonsterWave", "wave", {Column("Wave", "wave", &MonsterWave::Wave)},
        {Link("SpawnUnits", "spawn_unit", &MonsterWave::SpawnUnits)});
    return descriptor;
}

}  // namespace ramparion::DiskData
