/*
 * Changes owned characters, each method in one Update call on the row with the character's id. The
 * type and the first skill come from the config tables, and those lookups run before the write
 * starts. Apart from Unlock, an id without a stored row raises.
 */
#include "data/storage/dao/CharacterDAO.h"

#include "data/config/DatabaseConfigManager.h"
#include "data/storage/dao/DaoRows.h"

namespace ramparion::DiskData {
namespace {

int32_t TypeOf(int32_t id) {
    return static_cast<int32_t>(DatabaseConfigManager::Instance().CharacterSO.GetById(id).Type);
}

// First in table order, which need not be the lowest skill id.
int32_t FirstSkillOf(int32_t id) {
    for (const auto& row : DatabaseConfigManager::Instance().CharacterSkillSO.Rows())
        if (row.CharacterId == id) return row.Id;
    throw std::runtime_error("Character " + std::to_string(id) +
                             " has no skill in the skill table");
}

}  // namespace

void CharacterDAO::Unlock(int32_t id) {
    const int32_t type = TypeOf(id);
    const int32_t skillId = FirstSkillOf(id);
    Update([&] {
        auto row = std::make_shared<Character>();
        row->Id = id;
        row->Type = type;
        row->Level = 1;
        row->Place = 0;
        row->Skills = {skillId};
        DbInstance.Add(row);
    });
}

void CharacterDAO::Equip(int32_t id, int32_t place) {
    const int32_t type = TypeOf(id);
    Update([&] {
        // The type is part of the search, so characters of different types can hold the same place
        // number: equipping type 1 on place 2 leaves a type 2 character there alone.
        auto holders = DbInstance.Where<Character>("\"place\" = ? AND \"_type\" = ?",
                                                   {int64_t{place}, int64_t{type}}, 1);
        if (!holders.empty()) holders.front()->Place = 0;
        // Set after the holder is cleared, so equipping a character on the place it already has
        // goes to 0 and back to that place.
        DaoRows::ByKey<Character>(DbInstance, id)->Place = place;
    });
}

void CharacterDAO::TakeOff(int32_t id) {
    Update([&] { DaoRows::ByKey<Character>(DbInstance, id)->Place = 0; });
}

void CharacterDAO::UpdateLevel(int32_t id, int32_t level) {
    Update([&] { DaoRows::ByKey<Character>(DbInstance, id)->Level = level; });
}

void CharacterDAO::UnlockSkill(int32_t characterId, int32_t skillId) {
    Update([&] { DaoRows::ByKey<Character>(DbInstance, characterId)->Skills.push_back(skillId); });
}

void CharacterDAO::ResetSkill(int32_t characterId) {
    Update([&] { DaoRows::ByKey<Character>(DbInstance, characterId)->Skills.clear(); });
}

}  // namespace ramparion::DiskData
