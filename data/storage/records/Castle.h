/*
 * Holds the castle's stored state as one small record.
 */
#pragma once
// The castle's level.
#include <cstdint>
#include <string>

#include "data/storage/DbObject.h"
#include "data/storage/ObjectId.h"
#include "data/storage/TableDescriptor.h"

namespace ramparion::DiskData {

class Castle : public DbObject {
  public:
    std::string Id = ObjectId::Generate();
    // Zero until set; the default is not a starting level.
    int32_t Level = 0;

    static const TableDescriptor<Castle>& Descriptor();
};

}  // namespace ramparion::DiskData
