#pragma once
// One day of the daily-reward cycle: its number (from 1), whether it was claimed, its rewards.
#include <cstdint>
#include <vector>

#include "state/records/ResourceWithMultiFactor.h"

namespace ramparion::GameData {

struct DailyRewardDay {
    int32_t Day = 0;
    bool IsClaimed = false;
    std::vector<ResourceWithMultiFactor> ResourceWithMultiFactors;
    bool operator==(const DailyRewardDay&) const = default;
};

}  // namespace ramparion::GameData
