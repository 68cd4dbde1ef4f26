/*
 * Overwrites the gold mine's level; a table without exactly one row raises instead.
 */
#include "data/storage/dao/GoldMineDAO.h"

#include "data/storage/dao/DaoRows.h"

namespace ramparion::DiskData {

void GoldMineDAO::UpdateLevel(int32_t goldMineLevel) {
    Update([&] { DaoRows::Only<GoldMine>(DbInstance)->GoldMineLevel = goldMineLevel; });
}

}  // namespace ramparion::DiskData
