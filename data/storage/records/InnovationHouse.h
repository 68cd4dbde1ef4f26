#pragma once
// The innovation house: the feature ids the player has unlocked, in unlock order.
#include <cstdint>
#include <string>
#include <vector>

#include "data/storage/DbObject.h"
#include "data/storage/ObjectId.h"
#include "data/storage/TableDescriptor.h"

namespace ramparion::DiskData {

class InnovationHouse : public DbObject {
  public:
    std::string Id = ObjectId::Generate();
    std::vector<int32_t> FeatureIds;

    static const TableDescriptor<InnovationHouse>& Descriptor();
};

}  // namespace ramparion::DiskData
