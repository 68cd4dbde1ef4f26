/*
 * Maps the gold mine to its table, with the level in "gold_mine_level" rather than a plain "level"
 * column.
 */
#include "data/storage/records/GoldMine.h"

namespace ramparion::DiskData {

const TableDescriptor<GoldMine>& GoldMine::Descriptor() {
    static const TableDescriptor<GoldMine> descriptor(
        "gold_mine", "GoldMine", "_id",
        {Column("Id", "_id", &GoldMine::Id),
         Column("GoldMineLevel", "gold_mine_level", &GoldMine::GoldMineLevel)});
    return descriptor;
}

}  // namespace ramparion::DiskData
