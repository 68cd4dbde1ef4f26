/*
 * Holds one opponent's stored name and wave.
 */
#pragma once
// One generated leaderboard opponent.
#include <cstdint>
#include <optional>
#include <string>

#include "data/storage/DbObject.h"
#include "data/storage/TableDescriptor.h"

namespace ramparion::DiskData {

class LeaderboardPlayer : public DbObject {
  public:
    // Not generated, unlike the string ids elsewhere: objects left at 0 would share a key.
    int32_t Id = 0;
    std::optional<std::string> Name;
    int32_t Wave = 0;

    static const TableDescriptor<LeaderboardPlayer>& Descriptor();
};

}  // namespace ramparion::DiskData
