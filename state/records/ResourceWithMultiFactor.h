#pragma once
// A reward with the multiplier of the player's best battle gold that reward screens scale it by.
#include <cstdint>

#include "state/records/Resource.h"

namespace ramparion::GameData {

struct ResourceWithMultiFactor {
    GameData::Resource Resource;
    int32_t MultiFactor = 0;
    bool operator==(const ResourceWithMultiFactor&) const = default;
};

}  // namespace ramparion::GameData
