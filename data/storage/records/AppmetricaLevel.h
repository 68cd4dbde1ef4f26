#pragma once
// How often one level number was started.
#include <cstdint>
#include <string>

#include "data/storage/DbObject.h"
#include "data/storage/ObjectId.h"
#include "data/storage/TableDescriptor.h"

namespace ramparion::DiskData {

class AppmetricaLevel : public DbObject {
  public:
    std::string Id = ObjectId::Generate();
    int32_t LevelNumber = 0;
    int32_t LevelCount = 0;

    static const TableDescriptor<AppmetricaLevel>& Descriptor();
};

}  // namespace ramparion::DiskData
