#pragma once
// The world map: when the colonies' gold timer started and the conquered colonies.
#include <cstdint>
#include <string>
#include <vector>

#include "data/storage/DbObject.h"
#include "data/storage/ObjectId.h"
#include "data/storage/TableDescriptor.h"
#include "engine/core/DateTimeOffset.h"

namespace ramparion::DiskData {

class WorldMap : public DbObject {
  public:
    std::string Id = ObjectId::Generate();
    engine::DateTimeOffset TimeFrom;
    std::vector<int32_t> ColonyIds;

    static const TableDescriptor<WorldMap>& Descriptor();
};

}  // namespace ramparion::DiskData
