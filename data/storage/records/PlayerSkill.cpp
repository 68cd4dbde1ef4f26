/*
 * Maps a player skill to a table keyed by the skill's name, with its level as the other column.
 */
#include "data/storage/records/PlayerSkill.h"

namespace ramparion::DiskData {

const TableDescriptor<PlayerSkill>& PlayerSkill::Descriptor() {
    static const TableDescriptor<PlayerSkill> descriptor(
        "player_skill", "PlayerSkill", "name",
        {Column("Name", "name", &PlayerSkill::Name),
         Column("Level", "level", &PlayerSkill::Level)});
    return descriptor;
}

}  // namespace ramparion::DiskData
