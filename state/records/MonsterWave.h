#pragma once
// The cached spawn list of one wave number.
#include <cstdint>
#include <vector>

#include "state/records/MonsterSpawnUnit.h"

namespace ramparion::GameData {

struct MonsterWave {
    int32_t Wave = 0;
    std::vector<MonsterSpawnUnit> SpawnUnits;
    bool operator==(const MonsterWave&) const = default;
};

}  // namespace ramparion::GameData
