/*
 * Writes the remaining quota into the wheel's only row, or has the new-game creator rebuild the
 * wheel within one Update call.
 */
#include "data/storage/dao/LuckyWheelDAO.h"

#include "data/storage/dao/DaoRows.h"
#include "data/storage/newgame/NewGameCreators.h"

namespace ramparion::DiskData {

void LuckyWheelDAO::SetRemainedQuota(int32_t remainedQuota) {
    Update([&] { DaoRows::Only<LuckyWheel>(DbInstance)->RemainedQuota = remainedQuota; });
}

void LuckyWheelDAO::Reset() {
    Update([&] { NewGameCreators::CreateNInsertNew_LuckyWheel(DbInstance); });
}

}  // namespace ramparion::DiskData
