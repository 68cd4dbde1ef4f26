/*
 * Keeps the cached colonies as parent rows whose spawn units are rows of their own, so both kinds
 * are deleted explicitly. Each method does all its steps in one Update call.
 */
#include "data/storage/dao/MonsterColonyDAO.h"

#include "data/storage/dao/DaoRows.h"

namespace ramparion::DiskData {

void MonsterColonyDAO::SaveColony(const std::vector<GameData::MonsterColony>& input) {
    Update([&] {
        DbInstance.RemoveAll<MonsterColony>();
        // Units are emptied too, or those of the old colonies would stay behind without a parent.
        DbInstance.RemoveAll<MonsterColonySpawnUnit>();
        for (const auto& colony : input) {
            auto row = std::make_shared<MonsterColony>();
            row->Colony = colony.Colony;
            for (const auto& unit : colony.SpawnUnits) {
                auto stored = std::make_shared<MonsterColonySpawnUnit>();
                stored->Level = unit.Level;
                stored->MonsterId = unit.MonsterId;
                stored->OffsetTime = unit.OffsetTime;
                row->SpawnUnits.push_back(stored);
            }
            // The units are not added one by one; they go in through the colony's SpawnUnits.
            DbInstance.Add(row);
        }
    });
}

void MonsterColonyDAO::RemoveColony(int32_t colonyId) {
    Update([&] {
        auto colony = DaoRows::ByKey<MonsterColony>(DbInstance, colonyId);
        // Removing a unit takes it out of the live list, so walk a copy.
        auto units = colony->SpawnUnits;
        for (const auto& unit : units) DbInstance.Remove(unit);
        // The colony goes last, because its units are reached through it.
        DbInstance.Remove(colony);
    });
}

}  // namespace ramparion::DiskData
