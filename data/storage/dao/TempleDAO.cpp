#include "data/storage/dao/TempleDAO.h"

namespace ramparion::DiskData {

void TempleDAO::UpdateLevel(const std::string& skillName, int32_t level) {
    Update([&] {
        auto row = DbInstance.Find<TempleSkill>(std::string_view(skillName));
        if (!row) {
            row = std::make_shared<TempleSkill>();
            row->Name = skillName;
            row->Level = level;
            DbInstance.Add(row);
            return;
        }
        row->Level = level;
    });
}

}  // namespace ramparion::DiskData
