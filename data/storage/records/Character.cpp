/*
 * Maps an owned character to its table, keyed by the character id. Type goes to "_type", with a
 * leading underscore, and the skill ids form a list column.
 */
#include "data/storage/records/Character.h"

namespace ramparion::DiskData {

const TableDescriptor<Character>& Character::Descriptor() {
    static const TableDescriptor<Character> descriptor(
        "character", "Character", "_id",
        {Column("Id", "_id", &Character::Id), Column("Type", "_type", &Character::Type),
         Column("Place", "place", &Character::Place), Column("Level", "level", &Character::Level),
         Column("Skills", "skills", &Character::Skills)});
    return descriptor;
}

}  // namespace ramparion::DiskData
