#pragma once
// The amount held of one resource (a Define::Resource id).
#include <cstdint>

#include "data/storage/DbObject.h"
#include "data/storage/TableDescriptor.h"

namespace ramparion::DiskData {

class Inventory : public DbObject {
  public:
    int32_t ResourceId = 0;
    int64_t Amount = 0;

    static const TableDescriptor<Inventory>& Descriptor();
};

}  // namespace ramparion::DiskData
