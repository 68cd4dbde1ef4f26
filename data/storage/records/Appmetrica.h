#pragma once
// Level-start counts of one game mode for the level analytics.
#include <memory>
#include <string>
#include <vector>

#include "data/storage/DbObject.h"
#include "data/storage/TableDescriptor.h"
#include "data/storage/records/AppmetricaLevel.h"

namespace ramparion::DiskData {

class Appmetrica : public DbObject {
  public:
    std::string GameMode;
    std::vector<std::shared_ptr<AppmetricaLevel>> Levels;

    static const TableDescriptor<Appmetrica>& Descriptor();
};

}  // namespace ramparion::DiskData
