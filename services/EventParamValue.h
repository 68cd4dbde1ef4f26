#pragma once
// A value handed to an analytics event: absent, a number, a bool or a text.
#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace ramparion {

using EventParamValue =
    std::variant<std::monostate, int32_t, int64_t, float, double, bool, std::string>;
// Parameters in the order they were added.
using EventParams = std::vector<std::pair<std::string, EventParamValue>>;

}  // namespace ramparion
