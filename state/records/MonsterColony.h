#pragma once
// The cached spawn list of one world-map colony.
#include <cstdint>
#include <vector>

#include "state/records/MonsterSpawnUnit.h"

namespace ramparion::GameData {

struct MonsterColony {
    int32_t Colony = 0;
    std::vector<MonsterSpawnUnit> SpawnUnits;
    bool operator==(const MonsterColony&) const = default;
};

}  // namespace ramparion::GameData
