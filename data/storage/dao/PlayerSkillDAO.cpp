#include "data/storage/dao/PlayerSkillDAO.h"

#include "data/storage/dao/DaoRows.h"

namespace ramparion::DiskData {

void PlayerSkillDAO::UpdateSkillLevel(const std::string& skillName, int32_t level) {
    Update([&] { DaoRows::SetNamedLevel<PlayerSkill>(DbInstance, skillName, level); });
}

}  // namespace ramparion::DiskData
