/*
 * Stores the places of town buildings. AddBuilding inserts a new row, while SetBuilding needs a
 * stored one and raises RowNotFoundError without it.
 */
#include "data/storage/dao/BuildingDAO.h"

#include "data/storage/dao/DaoRows.h"

namespace ramparion::DiskData {

void BuildingDAO::AddBuilding(int32_t id, int32_t position) {
    Update([&] {
        auto row = std::make_shared<Building>();
        row->Id = id;
        row->Place = position;
        DbInstance.Add(row);
    });
}

void BuildingDAO::SetBuilding(int32_t id, int32_t position) {
    Update([&] { DaoRows::ByKey<Building>(DbInstance, id)->Place = position; });
}

}  // namespace ramparion::DiskData
