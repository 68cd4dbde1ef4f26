#pragma once
// Where an ad unit's load stands.
#include <cstdint>

namespace ramparion {

enum class LoadAdStatus : int32_t { None = 0, Loading = 1, LoadSucceed = 2, LoadFailed = 3 };

}  // namespace ramparion
