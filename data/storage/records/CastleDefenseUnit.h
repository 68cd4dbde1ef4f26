#pragma once
// The castle archers: level, archer level and the unlocked archer places.
#include <cstdint>
#include <string>
#include <vector>

#include "data/storage/DbObject.h"
#include "data/storage/ObjectId.h"
#include "data/storage/TableDescriptor.h"

namespace ramparion::DiskData {

class CastleDefenseUnit : public DbObject {
  public:
    std::string Id = ObjectId::Generate();
    int32_t Level = 0;
    int32_t ArcherLevel = 0;
    std::vector<int32_t> ArcherPlaces;

    static const TableDescriptor<CastleDefenseUnit>& Descriptor();
};

}  // namespace ramparion::DiskData
