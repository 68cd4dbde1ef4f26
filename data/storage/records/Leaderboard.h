#pragma once
// When the generated leaderboard opponents were last refreshed.
#include <string>

#include "data/storage/DbObject.h"
#include "data/storage/ObjectId.h"
#include "data/storage/TableDescriptor.h"
#include "engine/core/DateTimeOffset.h"

namespace ramparion::DiskData {

class Leaderboard : public DbObject {
  public:
    std::string Id = ObjectId::Generate();
    engine::DateTimeOffset RefreshAtTime;

    static const TableDescriptor<Leaderboard>& Descriptor();
};

}  // namespace ramparion::DiskData
