#pragma once
// The monster lab's record of one monster kind: kills so far and the weak point unlocked on it.
#include <cstdint>
#include <string>

namespace ramparion::GameData {

struct MonsterInLab {
    int32_t MonsterId = 0;
    int64_t NumOfKills = 0;
    // The Row of a monster-lab table row of the monster's quality; 0 means none.
    int32_t WeakPoint = 0;
    std::string WeakPointName;
    float Value = 0;
    bool operator==(const MonsterInLab&) const = default;
};

}  // namespace ramparion::GameData
