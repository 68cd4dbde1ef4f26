#pragma once
// Writes of the cached spawn lists of world-map colonies.
#include <cstdint>
#include <vector>

#include "data/storage/BaseDAO.h"
#include "data/storage/records/MonsterColony.h"
#include "state/records/MonsterColony.h"

namespace ramparion::DiskData {

class MonsterColonyDAO : public BaseDAO<MonsterColony> {
  public:
    MonsterColonyDAO() = default;
    explicit MonsterColonyDAO(DbConfiguration config) : BaseDAO(std::move(config)) {}

    // Replaces every cached colony by the input, in order; two entries of one colony raise
    // DuplicateKeyError and keep the lists saved before.
    void SaveColony(const std::vector<GameData::MonsterColony>& input);
    // Deletes the colony and its spawn units; a colony that is not cached raises.
    void RemoveColony(int32_t colonyId);
};

}  // namespace ramparion::DiskData
