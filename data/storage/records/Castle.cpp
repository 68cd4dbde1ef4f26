/*
 * Maps the castle to its table, where the level is the only value besides the generated key.
 */
#include "data/storage/records/Castle.h"

namespace ramparion::DiskData {

const TableDescriptor<Castle>& Castle::Descriptor() {
    static const TableDescriptor<Castle> descriptor(
        "castle", "Castle", "_id",
        {Column("Id", "_id", &Castle::Id), Column("Level", "level", &Castle::Level)});
    return descriptor;
}

}  // namespace ramparion::DiskData
