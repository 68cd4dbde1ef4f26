/*
 * Loads the stored castle row into a unit level and a list of archers, raises them on upgrade, and
 * turns an archer's position into a spot in the scene. The row keeps a single archer level for the
 * whole list, so loading gives that level to each place. Upgrade changes memory first and then
 * writes the new values through the DAO.
 */
#include "state/GD_CastleDefenseUnit.h"

#include <algorithm>

#include "data/config/DatabaseConfigManager.h"
#include "data/storage/dao/CastleDefenseUnitDAO.h"
#include "data/storage/dao/RowNotFoundError.h"
#include "state/FormulaCount.h"
#include "state/LevelBand.h"

namespace ramparion {

void GD_CastleDefenseUnit::LoadFromDb() {
    std::shared_ptr<DiskData::CastleDefenseUnit> row;
    {
        DiskData::CastleDefenseUnitDAO dao;
        row = dao.GetFirstOrDefault();
    }
    if (!row) throw DiskData::RowNotFoundError("'castle_defense_unit' has no row");
    // Filled aside and moved in at the end, so a throw while building leaves the current archers
    // untouched.
    std::vector<GameData::Character> archers;
    archers.reserve(row->ArcherPlaces.size());
    for (int32_t place : row->ArcherPlaces)
        archers.emplace_back(kArcherId, row->ArcherLevel, place,
                             Define::CharacterType::CastleArcher, std::vector<int32_t>{});
    Level = row->Level;
    Archers = std::move(archers);
}

GD_CastleDefenseUnit::ResultUpgrade GD_CastleDefenseUnit::Upgrade() {
    Level += 1;
    if (static_cast<int32_t>(Archers.size()) < MAX_ARCHER_NUMBER) {
        // The new place follows the highest one in use, not the count: places 1, 2 and 5 give 6.
        int32_t highest = 0;
        for (const auto& archer : Archers) highest = std::max(highest, archer.Place);
        const int32_t place = highest + 1;
        Archers.emplace_back(kArcherId, 1, place, Define::CharacterType::CastleArcher,
                             std::vector<int32_t>{});
        DiskData::CastleDefenseUnitDAO dao;
        dao.UpdateLevelNUnlockPlace(Level, Archers.front().Level(), place);
        return {ResultEnum::Unlock, place, 1};
    }
    // The list is full here, so front() exists; its level stands for all the archers, and -1 in
    // the result means no place was added.
    const int32_t archerLevel = Archers.front().Level() + 1;
    for (auto& archer : Archers) archer.SetLevel(archerLevel);
    DiskData::CastleDefenseUnitDAO dao;
    dao.UpdateLevel(Level, archerLevel);
    return {ResultEnum::Upgrade, -1, archerLevel};
}

int64_t GD_CastleDefenseUnit::GetGoldNeedForLevelUp() const {
    const auto& table = DatabaseConfigManager::Instance().CastleDefenseUnitLevelUpSO;
    return FormulaCount::Evaluate(LevelBand::Find(table, Level).Gold, Level);
}

bool GD_CastleDefenseUnit::IsMaxLevel() const {
    return LevelBand::IsMaxLevel(DatabaseConfigManager::Instance().CastleDefenseUnitLevelUpSO,
                                 Level);
}

// Positions up to 12 spread along x from 11.79, odd ones downward and even ones upward: 1 gives
// 11.79, 2 gives 12.99, 3 gives 10.59. Later ones run along z from the two ends, so 13 and 14 both
// get z 29.65, at x 5.79 and 18.99.
engine::Vector3 GD_CastleDefenseUnit::ConvertPositionToVector3(int32_t position) {
    constexpr float kY = 2.06f;
    if (position <= 12) {
        const float offset = 1.2f * static_cast<float>(position / 2);
        return {position % 2 == 1 ? 11.79f - offset : 11.79f + offset, kY, 28.45f};
    }
    if (position % 2 == 0)
        return {18.99f, kY, 28.45f + 1.2f * static_cast<float>((position - 12) / 2)};
    return {5.79f, kY, 28.45f + 1.2f * static_cast<float>((position - 11) / 2)};
}

}  // namespace ramparion
