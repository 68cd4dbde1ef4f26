#pragma once
// Monster name cell to its id; white space at the ends and spaces inside are ignored.
#include <cstdint>

#include "data/config/Define/Monster.h"
#include "data/config/converters/BaseCellConverter.h"

namespace ramparion {

class MonsterIdConverter : public BaseCellConverter {
  public:
    static int32_t ReadJson(const TableJson& cell) {
        return IdByName<Define::Monster>(WithoutSpaces(detail::TrimBlank(TextOf(cell))));
    }
};

}  // namespace ramparion
