/*
 * Maps the castle archers to a single table. ArcherPlaces is a vector of integers stored through a
 * column, not a link, so the places have no records of their own.
 */
#include "data/storage/records/CastleDefenseUnit.h"

namespace ramparion::DiskData {

const TableDescriptor<CastleDefenseUnit>& CastleDefenseUnit::Descriptor() {
    static const TableDescriptor<CastleDefenseUnit> descriptor(
        "castle_defense_unit", "CastleDefenseUnit", "_id",
        {Column("Id", "_id", &CastleDefenseUnit::Id),
         Column("Level", "level", &CastleDefenseUnit::Level),
         Column("ArcherLevel", "archer_level", &CastleDefenseUnit::ArcherLevel),
         Column("ArcherPlaces", "archer_places", &CastleDefenseUnit::ArcherPlaces)});
    return descriptor;
}

}  // namespace ramparion::DiskData
