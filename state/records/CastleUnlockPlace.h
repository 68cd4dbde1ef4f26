#pragma once
// The places a castle level newly unlocked, in the order they were found.
#include <cstdint>
#include <vector>

namespace ramparion::GameData {

struct CastleUnlockPlace {
    std::vector<int32_t> HeroPlacesUnlock;
    std::vector<int32_t> LeaderPlacesUnlock;
    std::vector<int32_t> TowerPlacesUnlock;
    bool operator==(const CastleUnlockPlace&) const = default;
};

}  // namespace ramparion::GameData
