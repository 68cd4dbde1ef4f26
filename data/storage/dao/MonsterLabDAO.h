#pragma once
// Writes of the monster lab: kills per monster kind and the weak point applied to it.
#include <cstdint>
#include <vector>

#include "data/storage/BaseDAO.h"
#include "data/storage/records/MonsterLab.h"
#include "state/records/MonsterInLab.h"

namespace ramparion::DiskData {

class MonsterLabDAO : public BaseDAO<MonsterLab> {
  public:
    MonsterLabDAO() = default;
    explicit MonsterLabDAO(DbConfiguration config) : BaseDAO(std::move(config)) {}

    // Adds the row with no kills when the monster has none.
    void ApplyWeakPoint(int32_t monsterId, int32_t weakpoint);
    // Stored rows take the kill counts (their weak points stay); monsters without a row are
    // added with kills and weak point.
    void SaveKillToDisk(const std::vector<GameData::MonsterInLab>& input);
};

}  // namespace ramparion::DiskData
