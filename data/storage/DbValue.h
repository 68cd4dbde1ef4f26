#pragma once
// One stored cell as the engine hands it out: null, integer, real or text.
#include <cstdint>
#include <string>
#include <variant>

namespace ramparion {

using DbValue = std::variant<std::monostate, int64_t, double, std::string>;

}  // namespace ramparion
