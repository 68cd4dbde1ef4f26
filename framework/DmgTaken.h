#pragma once
// Payload sent on every HP change of a battle character.
#include <cstdint>

namespace ramparion {

struct DmgTaken {
    DmgTaken() = default;
    DmgTaken(int32_t hash, float dmgTakenValue, float currentHP)
        : DmgTakenValue(dmgTakenValue), CurrentHP(currentHP), Hash(hash) {}

    float DmgTakenValue = 0;  // the HP change the character reported
    float CurrentHP = 0;      // HP after the change
    int32_t Hash = 0;         // hash code (instance id) of the character's scene object
};

}  // namespace ramparion
