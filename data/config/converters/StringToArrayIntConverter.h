#pragma once
// Comma list of decimal numbers to a list of 32-bit integers; an empty or null cell is no number.
#include <cstdint>
#include <vector>

#include "data/config/converters/BaseCellConverter.h"

namespace ramparion {

class StringToArrayIntConverter : public BaseCellConverter {
  public:
    static std::vector<int32_t> ReadJson(const TableJson& cell);
};

}  // namespace ramparion
