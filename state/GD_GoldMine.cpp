/*
 * Keeps the mine's level in step with its stored row and derives price and income from
 * level-banded tables.
 */
#include "state/GD_GoldMine.h"

#include "data/config/DatabaseConfigManager.h"
#include "data/storage/dao/GoldMineDAO.h"
#include "state/FormulaCount.h"
#include "state/LevelBand.h"

namespace ramparion {

void GD_GoldMine::LoadFromDb() {
    DiskData::GoldMineDAO dao;
    auto row = dao.GetFirstOrDefault();
    GoldMineLevel = row ? row->GoldMineLevel : 0;
    const auto& table = DatabaseConfigManager::Instance().GoldMineLevelUpSO;
    // An empty table has no last level to compare with, so the stored level then stays. If the
    // table ends at 50, a stored 53 becomes 50 and is written back.
    if (!table.Rows().empty() && GoldMineLevel >= table.MaxLevel()) {
        GoldMineLevel = table.MaxLevel();
        dao.UpdateLevel(GoldMineLevel);
    }
}

void GD_GoldMine::UnlockGoldMine() {
    DiskData::GoldMineDAO dao;
    dao.UpdateLevel(1);
    GoldMineLevel = 1;
}

void GD_GoldMine::IncreaseLevel() {
    GoldMineLevel += 1;
    DiskData::GoldMineDAO dao;
    dao.UpdateLevel(GoldMineLevel);
}

int64_t GD_GoldMine::GetGoldNeedForGoldMineLevelUp() const {
    const auto& table = DatabaseConfigManager::Instance().GoldMineLevelUpSO;
    return FormulaCount::Evaluate(LevelBand::Find(table, GoldMineLevel).Gold, GoldMineLevel);
}

bool GD_GoldMine::IsMaxLevel() const {
    return LevelBand::IsMaxLevel(DatabaseConfigManager::Instance().GoldMineLevelUpSO,
                                 GoldMineLevel);
}

// Uses the lookup that returns null, so a level outside the bands earns nothing, while the price
// lookup above throws.
int64_t GD_GoldMine::GetGoldPerSecond() const {
    const auto* row =
        LevelBand::FindOrNull(DatabaseConfigManager::Instance().GoldMineCollectSO, GoldMineLevel);
    return row ? FormulaCount::Evaluate(row->Value, GoldMineLevel) : 0;
}

}  // namespace ramparion
