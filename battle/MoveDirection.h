#pragma once
// The four lane borders a walking unit may be held inside.
#include <cstdint>

namespace ramparion {

// Left and Right bound z (lowest and highest), Far and Near bound x (lowest and highest).
enum class MoveDirection : int32_t { None = 0, Left = 1, Right = 2, Near = 3, Far = 4 };

}  // namespace ramparion
