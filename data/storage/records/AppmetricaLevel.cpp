/*
 * Maps one level counter to its table. The generated id is the key because the same level number
 * can occur under more than one game mode.
 */
#include "data/storage/records/AppmetricaLevel.h"

namespace ramparion::DiskData {

const TableDescriptor<AppmetricaLevel>& AppmetricaLevel::Descriptor() {
    static const TableDescriptor<AppmetricaLevel> descriptor(
        "appmetrica_level", "AppmetricaLevel", "_id",
        {Column("Id", "_id", &AppmetricaLevel::Id),
         Column("LevelNumber", "level_number", &AppmetricaLevel::LevelNumber),
         Column("LevelCount", "level_count", &AppmetricaLevel::LevelCount)});
    return descriptor;
}

}  // namespace ramparion::DiskData
