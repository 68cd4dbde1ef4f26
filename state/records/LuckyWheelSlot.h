#pragma once
// One slot of the lucky wheel and the reward it pays.
#include <cstdint>

#include "state/records/Resource.h"

namespace ramparion::GameData {

struct LuckyWheelSlot {
    int32_t Slot = 0;
    GameData::Resource Resource;
    int32_t MultiFactor = 0;
    bool operator==(const LuckyWheelSlot&) const = default;
};

}  // namespace ramparion::GameData
