#pragma once
// Writes of the owned heroes, leaders and towers: unlocking, places, levels and skills.
#include <cstdint>

#include "data/storage/BaseDAO.h"
#include "data/storage/records/Character.h"

namespace ramparion::DiskData {

class CharacterDAO : public BaseDAO<Character> {
  public:
    CharacterDAO() = default;
    explicit CharacterDAO(DbConfiguration config) : BaseDAO(std::move(config)) {}

    // Level 1, no place, the character's first skill of the skill table. An id missing from the
    // character or skill table raises before anything is written.
    void Unlock(int32_t id);
    // Whoever of the same type stands on the place steps off it first.
    void Equip(int32_t id, int32_t place);
    void TakeOff(int32_t id);
    void UpdateLevel(int32_t id, int32_t level);
    // Appends even when the skill is already listed.
    void UnlockSkill(int32_t characterId, int32_t skillId);
    void ResetSkill(int32_t characterId);
};

}  // namespace ramparion::DiskData
