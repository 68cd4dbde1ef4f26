#pragma once
// Level-start counts per game mode for the level analytics, kept for the last 50 level numbers.
#include <cstdint>
#include <string>

#include "data/storage/BaseDAO.h"
#include "data/storage/records/Appmetrica.h"

namespace ramparion::DiskData {

class AppmetricaDAO : public BaseDAO<Appmetrica> {
  public:
    static constexpr int32_t KeptLevels = 50;

    AppmetricaDAO() = default;
    explicit AppmetricaDAO(DbConfiguration config) : BaseDAO(std::move(config)) {}

    // Creates the mode and the level entry when missing, sets the count, then drops every
    // entry of level levelNumber - 50 or lower.
    void UpdateLevelCount(const std::string& gameMode, int32_t levelNumber, int32_t levelCount);
};

}  // namespace ramparion::DiskData
