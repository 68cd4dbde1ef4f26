#pragma once
// One monster of a cached spawn list: which, at what level, and seconds after spawning starts.
#include <cstdint>

namespace ramparion::GameData {

struct MonsterSpawnUnit {
    int32_t MonsterId = 0;
    int32_t Level = 0;
    float OffsetTime = 0;
    bool operator==(const MonsterSpawnUnit&) const = default;
};

}  // namespace ramparion::GameData
