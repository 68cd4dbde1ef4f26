/*
 * Writes the archers' levels into the first stored row; an empty table raises RowNotFoundError.
 * Both methods set the two levels together, in one Update call.
 */
#include "data/storage/dao/CastleDefenseUnitDAO.h"

#include "data/storage/dao/DaoRows.h"

namespace ramparion::DiskData {

void CastleDefenseUnitDAO::UpdateLevelNUnlockPlace(int32_t level, int32_t archerLevel,
                                                   int32_t placeUnlock) {
    Update([&] {
        auto unit = DaoRows::First<CastleDefenseUnit>(DbInstance);
        unit->Level = level;
        unit->ArcherLevel = archerLevel;
        // Appended without looking for the place first, so the list keeps the order of unlocking.
        unit->ArcherPlaces.push_back(placeUnlock);
    });
}

void CastleDefenseUnitDAO::UpdateLevel(int32_t level, int32_t archerLevel) {
    Update([&] {
        auto unit = DaoRows::First<CastleDefenseUnit>(DbInstance);
        unit->Level = level;
        unit->ArcherLevel = archerLevel;
    });
}

}  // namespace ramparion::DiskData
