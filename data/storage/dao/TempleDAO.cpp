/*
 * Both writes run inside Update and leave the rows to shared helpers: UpdateLevel sets one skill's
 * row, Reset reuses the creator that also fills the table for a new game.
 */
#include "data/storage/dao/TempleDAO.h"

#include "data/storage/dao/DaoRows.h"

#include "data/storage/dao/NewGameContent.h"

namespace ramparion::DiskData {

void TempleDAO::UpdateLevel(const std::string& skillName, int32_t level) {
    Update([&] { DaoRows::SetNamedLevel<TempleSkill>(DbInstance, skillName, level); });
}

void TempleDAO::Reset() {
    Update([&] { NewGameContent::CreateNInsertNew_TempleSkill(DbInstance); });
}

}  // namespace ramparion::DiskData
