#pragma once
// Spawn lists as short texts for golden comparisons, and the checks every generated list must
// pass.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "battle/waves/MonsterForSpawn.h"

namespace ramparion::test {

// "id/level/step@offset" per monster, offsets to milliseconds.
inline std::string SpawnListText(const std::vector<MonsterForSpawn>& list,
                                 size_t limit = SIZE_MAX) {
    std::string out;
    for (size_t i = 0; i < list.size() && i < limit; ++i) {
        const auto& m = list[i];
        out += fmt::format("{}/{}/{}@{:.3f} ", m.MonsterId, m.Level, m.Step, m.OffsetTime);
    }
    return out;
}

// FNV-1a of the whole text: a long list pinned in one number.
inline uint64_t SpawnListDigest(const std::vector<MonsterForSpawn>& list) {
    uint64_t hash = 1469598103934665603ull;
    for (const unsigned char c : SpawnListText(list)) hash = (hash ^ c) * 1099511628211ull;
    return hash;
}

// The monsters of each step, by step number; the boss (step 0) is left out.
inline std::map<int32_t, std::vector<MonsterForSpawn>> Steps(
    const std::vector<MonsterForSpawn>& list) {
    std::map<int32_t, std::vector<MonsterForSpawn>> steps;
    for (const auto& m : list)
        if (m.Step > 0) steps[m.Step].push_back(m);
    return steps;
}

// Steps come in order, each in ascending offset, and none starts before the previous one's
// last monster.
inline void ExpectStepOrder(const std::vector<MonsterForSpawn>& list) {
    int32_t step = 0;
    float previous = 0;
    for (const auto& m : list) {
        if (m.Step == 0) continue;
        EXPECT_GE(m.Step, step);
        EXPECT_GE(m.OffsetTime, previous) << SpawnListText(list);
        step = m.Step;
        previous = m.OffsetTime;
    }
}

}  // namespace ramparion::test
