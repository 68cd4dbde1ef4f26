#pragma once
// The level of one temple skill (a TempleSkillSO name).
#include <cstdint>
#include <string>

#include "data/storage/DbObject.h"
#include "data/storage/TableDescriptor.h"

namespace ramparion::DiskData {

class TempleSkill : public DbObject {
  public:
    std::string Name;
    int32_t Level = 0;

    static const TableDescriptor<TempleSkill>& Descriptor();
};

}  // namespace ramparion::DiskData
