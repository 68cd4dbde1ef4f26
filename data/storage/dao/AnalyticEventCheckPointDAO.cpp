/*
 * Stores event names as rows: AddCheckPoint adds one inside Update, and HaveCheckPoint takes a
 * null result from Find as not recorded.
 */
#include "data/storage/dao/AnalyticEventCheckPointDAO.h"

namespace ramparion::DiskData {

bool AnalyticEventCheckPointDAO::HaveCheckPoint(const std::string& eventName) {
    return Find(eventName) != nullptr;
}

void AnalyticEventCheckPointDAO::AddCheckPoint(const std::string& eventName) {
    Update([&] {
        auto row = std::make_shared<AnalyticEventCheckPoint>();
        row->EventName = eventName;
        DbInstance.Add(row);
    });
}

}  // namespace ramparion::DiskData
