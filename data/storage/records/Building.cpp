/*
 * Maps a building to its table. The integer building id is the key, and the place is ordinary
 * data.
 */
#include "data/storage/records/Building.h"

namespace ramparion::DiskData {

const TableDescriptor<Building>& Building::Descriptor() {
    static const TableDescriptor<Building> descriptor(
        "building", "Building", "_id",
        {Column("Id", "_id", &Building::Id), Column("Place", "place", &Building::Place)});
    return descriptor;
}

}  // namespace ramparion::DiskData
