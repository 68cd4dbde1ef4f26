/*
 * Overwrites the castle's level; a table without exactly one row raises instead.
 */
#include "data/storage/dao/CastleDAO.h"

#include "data/storage/dao/DaoRows.h"

namespace ramparion::DiskData {

void CastleDAO::UpdateLevel(int32_t level) {
    Update([&] { DaoRows::Only<Castle>(DbInstance)->Level = level; });
}

}  // namespace ramparion::DiskData
