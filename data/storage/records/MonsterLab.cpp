/*
 * Maps a monster's kill count and weak point to a table keyed by monster_id, so the record needs
 * no separate id.
 */
#include "data/storage/records/MonsterLab.h"

namespace ramparion::DiskData {

const TableDescriptor<MonsterLab>& MonsterLab::Descriptor() {
    static const TableDescriptor<MonsterLab> descriptor(
        "monster_lab", "MonsterLab", "monster_id",
        {Column("MonsterId", "monster_id", &MonsterLab::MonsterId),
         Column("NumOfKills", "num_of_kills", &MonsterLab::NumOfKills),
         Column("WeakPoint", "weak_point", &MonsterLab::WeakPoint)});
    return descriptor;
}

}  // namespace ramparion::DiskData
