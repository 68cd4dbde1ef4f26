#pragma once
// Common base of every configuration table row, and the JSON form rows are read from.
#include <nlohmann/json.hpp>

namespace ramparion {

// Keeps the key order of the table text, so extension data reads back as written.
using TableJson = nlohmann::ordered_json;

struct BaseTableRow {};

}  // namespace ramparion
