/*
 * Holds the gold mine's stored state as one small record.
 */
#pragma once
// The gold mine's level.
#include <cstdint>
#include <string>

#include "data/storage/DbObject.h"
#include "data/storage/ObjectId.h"
#include "data/storage/TableDescriptor.h"

namespace ramparion::DiskData {

class GoldMine : public DbObject {
  public:
    std::string Id = ObjectId::Generate();
    // Zero until set by whoever creates or loads the record.
    int32_t GoldMineLevel = 0;

    static const TableDescriptor<GoldMine>& Descriptor();
};

}  // namespace ramparion::DiskData
