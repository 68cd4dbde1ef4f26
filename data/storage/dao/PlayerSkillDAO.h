#pragma once
// Writes of the player skills' levels, one row per skill name of the player-skill table.
#include <cstdint>
#include <string>

#include "data/storage/BaseDAO.h"
#include "data/storage/records/PlayerSkill.h"

namespace ramparion::DiskData {

class PlayerSkillDAO : public BaseDAO<PlayerSkill> {
  public:
    PlayerSkillDAO() = default;
    explicit PlayerSkillDAO(DbConfiguration config) : BaseDAO(std::move(config)) {}

    // Adds the row when the skill has none yet.
    void UpdateSkillLevel(const std::string& skillName, int32_t level);
    // Back to the new game's rows, in one write transaction; a failure keeps the old rows.
    void Reset();
};

}  // namespace ramparion::DiskData
