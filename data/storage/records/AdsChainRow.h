/*
 * Holds the stored form of a chain row, whose position and key are separate values.
 */
#pragma once
// One reward row of the ads chain.
#include <cstdint>
#include <string>

#include "data/storage/DbObject.h"
#include "data/storage/ObjectId.h"
#include "data/storage/TableDescriptor.h"

namespace ramparion::DiskData {

class AdsChainRow : public DbObject {
  public:
    // Generated for every new object, so rows of different chains can share a Row number.
    std::string Id = ObjectId::Generate();
    int32_t Row = 0;
    bool IsClaimed = false;
    int32_t MultiFactor = 0;
    int32_t ResourceId = 0;
    int64_t ResourceAmount = 0;

    static const TableDescriptor<AdsChainRow>& Descriptor();
};

}  // namespace ramparion::DiskData
