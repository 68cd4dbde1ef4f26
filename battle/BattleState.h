#pragma once
// Where the battle of the game scene stands.
#include <cstdint>

namespace ramparion {

enum class BattleState : int32_t { None = 0, Ready = 1, GoingOn = 2, Ended = 3 };

}  // namespace ramparion
