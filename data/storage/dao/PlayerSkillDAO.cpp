/*
 * Sets a skill's level by name, without checking the name against the config table. Reset puts the
 * table's skills back to level 0.
 */
#include "data/storage/dao/PlayerSkillDAO.h"

#include "data/storage/dao/DaoRows.h"

#include "data/storage/dao/NewGameContent.h"

namespace ramparion::DiskData {

void PlayerSkillDAO::UpdateSkillLevel(const std::string& skillName, int32_t level) {
    Update([&] { DaoRows::SetNamedLevel<PlayerSkill>(DbInstance, skillName, level); });
}

void PlayerSkillDAO::Reset() {
    Update([&] { NewGameContent::CreateNInsertNew_PlayerSkill(DbInstance); });
}

}  // namespace ramparion::DiskData
