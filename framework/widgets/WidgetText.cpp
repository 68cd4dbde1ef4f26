/*
 * Turns numbers into display text without using the process locale.
 */
#include "framework/widgets/WidgetText.h"

#include <cmath>
#include <cstdint>

#include <fmt/format.h>

namespace ramparion {

std::string WidgetText::WholeGrouped(double value) {
    const long long rounded = std::llround(value);
    std::string digits = std::to_string(rounded < 0 ? -rounded : rounded);
    std::string out;
    const size_t n = digits.size();
    // The comma test counts digits still to come: 1234567 has n = 7, so commas precede i = 1 and i
    // = 4.
    for (size_t i = 0; i < n; ++i) {
        if (i > 0 && (n - i) % 3 == 0) out += ',';
        out += digits[i];
    }
    return rounded < 0 ? "-" + out : out;
}

std::string WidgetText::Float(float value) {
    return fmt::format("{}", value);
}

}  // namespace ramparion
