/*
 * Supplies the shared skill rules with the rows, saves and point total of the player skills. The
 * base class calls these hooks during its load, and the point total reads the level from
 * GD_Player, so the player has to be loaded first.
 */
#include "state/GD_PlayerSkill.h"

#include <algorithm>
#include <stdexcept>

#include "data/config/DatabaseConfigManager.h"
#include "data/storage/dao/PlayerSkillDAO.h"
#include "state/GD_Player.h"

namespace ramparion {

int32_t GD_PlayerSkill::TotalSkillPoint() const {
    const auto maxLevelGet = DatabaseConfigManager::Instance().GetGameConfigValueByKey<int32_t>(
        "SkillPoint_MaxPlayerLevelGet");
    // If the limit were 50, level 30 would give 30 points and level 80 would give 50. The base
    // load subtracts the levels already bought.
    return std::min(maxLevelGet, GD_Player::Instance().Level);
}

const std::vector<PlayerSkillSO::Row>& GD_PlayerSkill::ConfigRows() {
    return DatabaseConfigManager::Instance().PlayerSkillSO.Rows();
}

std::vector<std::shared_ptr<DiskData::PlayerSkill>> GD_PlayerSkill::StoredRows() {
    DiskData::PlayerSkillDAO dao;
    return dao.GetAll();
}

void GD_PlayerSkill::SaveLevel(const std::string& skillName, int32_t level) {
    DiskData::PlayerSkillDAO dao;
    dao.UpdateSkillLevel(skillName, level);
}

void GD_PlayerSkill::ResetRows() {
    DiskData::PlayerSkillDAO dao;
    dao.Reset();
}

void GD_PlayerSkill::AfterLoad() {
    const auto& config = DatabaseConfigManager::Instance();
    MaxLevelPerOne = config.GetGameConfigValueByKey<int32_t>("SkillPoint_MaxLevelPerOne");
    // Takes the first match in table order, so it finds the next tier only if rows are sorted by
    // required level.
    auto firstAbove = [&](int32_t level) {
        for (const auto& row : ConfigRows())
            if (row.RequiredPlayerLevel > level) return row.RequiredPlayerLevel;
        throw std::runtime_error("No player skill requires a player level above " +
                                 std::to_string(level));
    };
    // Required levels 0, 0, 10, 10, 25 give 10 for tier 2 and 25 for tier 3. Without two different
    // levels above 0 the load throws.
    PlayerLevelRequiredInTier2 = firstAbove(0);
    PlayerLevelRequiredInTier3 = firstAbove(PlayerLevelRequiredInTier2);
}

}  // namespace ramparion
