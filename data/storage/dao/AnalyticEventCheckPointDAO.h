#pragma once
// Names of analytics events already sent once, so they are not sent again.
#include <string>

#include "data/storage/BaseDAO.h"
#include "data/storage/records/AnalyticEventCheckPoint.h"

namespace ramparion::DiskData {

class AnalyticEventCheckPointDAO : public BaseDAO<AnalyticEventCheckPoint> {
  public:
    AnalyticEventCheckPointDAO() = default;
    explicit AnalyticEventCheckPointDAO(DbConfiguration config) : BaseDAO(std::move(config)) {}

    bool HaveCheckPoint(const std::string& eventName);
    // A name already stored raises DuplicateKeyError.
    void AddCheckPoint(const std::string& eventName);
};

}  // namespace ramparion::DiskData
