#pragma once
// The level of one player skill (a PlayerSkillSO name).
#include <cstdint>
#include <string>

#include "data/storage/DbObject.h"
#include "data/storage/TableDescriptor.h"

namespace ramparion::DiskData {

class PlayerSkill : public DbObject {
  public:
    std::string Name;
    int32_t Level = 0;

    static const TableDescriptor<PlayerSkill>& Descriptor();
};

}  // namespace ramparion::DiskData
