#pragma once
// Where a castle-HP skill stands between its casts.
#include <cstdint>

namespace ramparion {

enum class HalfActiveSkillCastState : int32_t { CannotCast = 0, CanCast = 1, AlreadyCast = 2 };

}  // namespace ramparion
