#pragma once
// One row of the chain of ad rewards: its number (from 1), claim state and reward.
#include <cstdint>

#include "state/records/Resource.h"

namespace ramparion::GameData {

struct AdsChainRow {
    int32_t Row = 0;
    bool IsClaimed = false;
    GameData::Resource Resource;
    int32_t MultiFactor = 0;
    bool operator==(const AdsChainRow&) const = default;
};

}  // namespace ramparion::GameData
