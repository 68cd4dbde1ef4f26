/*
 * Holds a single reward as plain values: which resource, how much and its factor.
 */
#pragma once
// One reward of a daily-reward day.
#include <cstdint>
#include <string>

#include "data/storage/DbObject.h"
#include "data/storage/ObjectId.h"
#include "data/storage/TableDescriptor.h"

namespace ramparion::DiskData {

class DailyRewardDayResource : public DbObject {
  public:
    std::string Id = ObjectId::Generate();
    int32_t ResourceId = 0;
    // 64 bits wide, unlike the 32-bit id and factor.
    int64_t ResourceAmount = 0;
    int32_t MultiFactor = 0;

    static const TableDescriptor<DailyRewardDayResource>& Descriptor();
};

}  // namespace ramparion::DiskData
