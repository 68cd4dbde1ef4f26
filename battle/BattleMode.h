#pragma once
// What kind of battle is running: a wave of the campaign or a colony on the world map.
#include <cstdint>

namespace ramparion {

enum class BattleMode : int32_t { None = 0, Normal = 1, Colony = 2 };

}  // namespace ramparion
