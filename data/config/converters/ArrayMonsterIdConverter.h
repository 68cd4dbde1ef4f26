#pragma once
// Comma list of monster names (or numbers) to monster ids, in cell order, duplicates kept.
#include <vector>

#include "data/config/Define/Monster.h"
#include "data/config/converters/BaseCellConverter.h"

namespace ramparion {

class ArrayMonsterIdConverter : public BaseCellConverter {
  public:
    static std::vector<Define::Monster> ReadJson(const TableJson& cell);
};

}  // namespace ramparion
