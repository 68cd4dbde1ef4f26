#pragma once
// One generated monster of a spawn list: which, at what level, from which step, and when.
#include <cstdint>

namespace ramparion {

struct MonsterForSpawn {
    int32_t MonsterId = 0;
    int32_t Level = 0;
    // 1-based step that produced it; 0 for an added boss.
    int32_t Step = 0;
    // Seconds after spawning starts.
    float OffsetTime = 0;
    bool operator==(const MonsterForSpawn&) const = default;
};

}  // namespace ramparion
