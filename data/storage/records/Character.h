#pragma once
// An owned character (id a Define::Character value, type a Define::CharacterType), its castle
// place, level and unlocked Define::CharacterSkill ids.
#include <cstdint>
#include <vector>

#include "data/storage/DbObject.h"
#include "data/storage/TableDescriptor.h"

namespace ramparion::DiskData {

class Character : public DbObject {
  public:
    int32_t Id = 0;
    int32_t Type = 0;
    int32_t Place = 0;
    int32_t Level = 0;
    std::vector<int32_t> Skills;

    static const TableDescriptor<Character>& Descriptor();
};

}  // namespace ramparion::DiskData
