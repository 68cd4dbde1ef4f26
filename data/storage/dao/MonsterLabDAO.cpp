/*
 * Keeps one row per monster with its kills and weak point. Each method finds the row by monster
 * id, changes only the field it is meant for, and adds a full row when none is stored.
 */
#include "data/storage/dao/MonsterLabDAO.h"

#include <algorithm>

namespace ramparion::DiskData {

void MonsterLabDAO::ApplyWeakPoint(int32_t monsterId, int32_t weakpoint) {
    Update([&] {
        auto row = DbInstance.Find<MonsterLab>(monsterId);
        if (row) {
            row->WeakPoint = weakpoint;
            return;
        }
        row = std::make_shared<MonsterLab>();
        row->MonsterId = monsterId;
        row->WeakPoint = weakpoint;
        row->NumOfKills = 0;
        DbInstance.Add(row);
    });
}

void MonsterLabDAO::SaveKillToDisk(const std::vector<GameData::MonsterInLab>& input) {
    Update([&] {
        // Read once before the loop, so rows added below are not in it; the input must name a new
        // monster only once.
        const auto stored = DbInstance.All<MonsterLab>();
        for (const auto& monster : input) {
            auto found = std::find_if(stored.begin(), stored.end(), [&](const auto& row) {
                return row->MonsterId == monster.MonsterId;
            });
            // The count is a total: a stored 3 and an input of 5 give 5, not 8.
            if (found != stored.end()) {
                (*found)->NumOfKills = monster.NumOfKills;
                continue;
            }
            auto row = std::make_shared<MonsterLab>();
            row->MonsterId = monster.MonsterId;
            row->WeakPoint = monster.WeakPoint;
            row->NumOfKills = monster.NumOfKills;
            DbInstance.Add(row);
        }
    });
}

}  // namespace ramparion::DiskData
