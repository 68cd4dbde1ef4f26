#pragma once
// Writes of the local player's row: level and experience, name, id and wave.
#include <cstdint>
#include <string>

#include "data/storage/BaseDAO.h"
#include "data/storage/records/Player.h"

namespace ramparion::DiskData {

class PlayerDAO : public BaseDAO<Player> {
  public:
    PlayerDAO() = default;
    explicit PlayerDAO(DbConfiguration config) : BaseDAO(std::move(config)) {}

    void Update(int32_t id, int32_t level, int64_t exp, int64_t maxGoldCollected);
    void UpdateName(int32_t id, const std::string& name);
    // The key of a stored row cannot change, so the row is copied under the new id.
    void UpdateId(int32_t id, int32_t newId);
    void UpdateWave(int32_t id, int32_t wave);
    // Back to the new game's rows, in one write transaction; a failure keeps the old rows.
    void Reset();

    using BaseDAO::Update;
};

}  // namespace ramparion::DiskData
