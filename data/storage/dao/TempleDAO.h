#pragma once
// Writes of the temple skills' levels, one row per skill name of the temple table.
#include <cstdint>
#include <string>

#include "data/storage/BaseDAO.h"
#include "data/storage/records/TempleSkill.h"

namespace ramparion::DiskData {

class TempleDAO : public BaseDAO<TempleSkill> {
  public:
    TempleDAO() = default;
    explicit TempleDAO(DbConfiguration config) : BaseDAO(std::move(config)) {}

    // Adds the row when the skill has none yet.
    void UpdateLevel(const std::string& skillName, int32_t level);
    // Back to the new game's rows, in one write transaction; a failure keeps the old rows.
    void Reset();
};

}  // namespace ramparion::DiskData
