#include "data/storage/dao/PlayerSkillDAO.h"

namespace ramparion::DiskData {

void PlayerSkillDAO::UpdateSkillLevel(const std::string& skillName, int32_t level) {
    Update([&] {
        auto row = DbInstance.Find<PlayerSkill>(std::string_view(skillName));
        if (!row) {
            row = std::make_shared<PlayerSkill>();
            row->Name = skillName;
            row->Level = level;
            DbInstance.Add(row);
            return;
        }
        row->Level = level;
    });
}

}  // namespace ramparion::DiskData
