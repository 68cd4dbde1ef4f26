/*
 * Both conversions pass the formula and the level to the same evaluator; Evaluate checks the range
 * before its cast, while Value only narrows to float.
 */
#include "state/FormulaCount.h"

#include <cmath>
#include <stdexcept>

#include "framework/Helper.h"

namespace ramparion {

int64_t FormulaCount::Evaluate(const std::string& formula, int32_t level) {
    // Truncation turns 12.9 into 12 and -12.9 into -12; NaN and infinity pass through it to the
    // check below.
    const double value = std::trunc(Helper::EvaluationString(formula, {{"level", level}}));
    // 2^63 itself is out of range, and casting it would be undefined.
    if (!std::isfinite(value) || value >= 9223372036854775808.0 || value < -9223372036854775808.0)
        throw std::range_error("Formula '" + formula + "' at level " + std::to_string(level) +
                               " gives no whole number in range");
    return static_cast<int64_t>(value);
}

float FormulaCount::Value(const std::string& formula, int32_t level) {
    return static_cast<float>(Helper::EvaluationString(formula, {{"level", level}}));
}

}  // namespace ramparion
