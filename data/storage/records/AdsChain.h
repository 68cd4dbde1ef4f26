#pragma once
// The ads chain: when its countdown started and its rows.
#include <memory>
#include <string>
#include <vector>

#include "data/storage/DbObject.h"
#include "data/storage/ObjectId.h"
#include "data/storage/TableDescriptor.h"
#include "data/storage/records/AdsChainRow.h"
#include "engine/core/DateTimeOffset.h"

namespace ramparion::DiskData {

class AdsChain : public DbObject {
  public:
    std::string Id = ObjectId::Generate();
    engine::DateTimeOffset TimeStartCountdownUtc;
    std::vector<std::shared_ptr<AdsChainRow>> Rows;

    static const TableDescriptor<AdsChain>& Descriptor();
};

}  // namespace ramparion::DiskData
