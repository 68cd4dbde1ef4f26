#pragma once
// Turns a table formula in `level` into what the game-data classes keep: a whole count (gold,
// experience, capacity) truncated toward zero, or a float value for skills and stats.
#include <cstdint>
#include <string>

namespace ramparion {

class FormulaCount {
  public:
    // Throws std::range_error when the result is not finite or leaves the signed 64-bit range.
    static int64_t Evaluate(const std::string& formula, int32_t level);
    static float Value(const std::string& formula, int32_t level);
};

}  // namespace ramparion
