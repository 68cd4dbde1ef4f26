#pragma once
// Building name cell to its id; the name must be exact.
#include <cstdint>

#include "data/config/Define/Building.h"
#include "data/config/converters/BaseCellConverter.h"

namespace ramparion {

class BuildingIdConverter : public BaseCellConverter {
  public:
    static int32_t ReadJson(const TableJson& cell) {
        return IdByName<Define::Building>(TextOf(cell));
    }
};

}  // namespace ramparion
