/*
 * Maps a temple skill to its own table, keyed by name like player_skill but kept apart from it.
 */
#include "data/storage/records/TempleSkill.h"

namespace ramparion::DiskData {

const TableDescriptor<TempleSkill>& TempleSkill::Descriptor() {
    static const TableDescriptor<TempleSkill> descriptor(
        "temple_skill", "TempleSkill", "name",
        {Column("Name", "name", &TempleSkill::Name),
         Column("Level", "level", &TempleSkill::Level)});
    return descriptor;
}

}  // namespace ramparion::DiskData
