#include "data/storage/dao/LuckyWheelDAO.h"

#include "data/storage/dao/DaoRows.h"

namespace ramparion::DiskData {

void LuckyWheelDAO::SetRemainedQuota(int32_t remainedQuota) {
    Update([&] { DaoRows::Only<LuckyWheel>(DbInstance)->RemainedQuota = remainedQuota; });
}

}  // namespace ramparion::DiskData
