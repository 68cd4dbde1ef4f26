#pragma once
// An analytics event that has already been sent once.
#include <string>

#include "data/storage/DbObject.h"
#include "data/storage/TableDescriptor.h"

namespace ramparion::DiskData {

class AnalyticEventCheckPoint : public DbObject {
  public:
    std::string EventName;

    static const TableDescriptor<AnalyticEventCheckPoint>& Descriptor();
};

}  // namespace ramparion::DiskData
