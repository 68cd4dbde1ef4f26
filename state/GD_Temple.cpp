/*
 * Supplies the temple's side of the skill-set base: config rows, stored rows, saving and
 * resetting, with a short-lived DAO for each storage call. The total of points is computed from
 * the player's level on each call.
 */
#include "state/GD_Temple.h"

#include <algorithm>

#include "data/config/DatabaseConfigManager.h"
#include "data/storage/dao/TempleDAO.h"
#include "state/GD_Player.h"

namespace ramparion {
namespace {

int32_t FromPlayerLevel() {
    return DatabaseConfigManager::Instance().GetGameConfigValueByKey<int32_t>(
        "TemplePoint_FromPlayerLevelGet");
}

}  // namespace

int32_t GD_Temple::TotalTemplePoint() const {
    return std::max(0, GD_Player::Instance().Level - FromPlayerLevel());
}

bool GD_Temple::EarnsTemplePoint(int32_t newLevel) {
    // Strict, to match the total: with a threshold of 10, level 10 gives 0 and level 11 the first
    // point.
    return newLevel > FromPlayerLevel();
}

const std::vector<TempleSkillSO::Row>& GD_Temple::ConfigRows() {
    return DatabaseConfigManager::Instance().TempleSkillSO.Rows();
}

std::vector<std::shared_ptr<DiskData::TempleSkill>> GD_Temple::StoredRows() {
    DiskData::TempleDAO dao;
    return dao.GetAll();
}

void GD_Temple::SaveLevel(const std::string& skillName, int32_t level) {
    DiskData::TempleDAO dao;
    dao.UpdateLevel(skillName, level);
}

void GD_Temple::ResetRows() {
    DiskData::TempleDAO dao;
    dao.Reset();
}

}  // namespace ramparion
