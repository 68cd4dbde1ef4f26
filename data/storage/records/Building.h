#pragma once
// A town building (id is a Define::Building value) and the town place it stands on.
#include <cstdint>

#include "data/storage/DbObject.h"
#include "data/storage/TableDescriptor.h"

namespace ramparion::DiskData {

class Building : public DbObject {
  public:
    int32_t Id = 0;
    int32_t Place = 0;

    static const TableDescriptor<Building>& Descriptor();
};

}  // namespace ramparion::DiskData
