#pragma once
// Resource name cell to its id; the name must be exact.
#include <cstdint>

#include "data/config/Define/Resource.h"
#include "data/config/converters/BaseCellConverter.h"

namespace ramparion {

class ResourceIdConverter : public BaseCellConverter {
  public:
    static int32_t ReadJson(const TableJson& cell) {
        return IdByName<Define::Resource>(TextOf(cell));
    }
};

}  // namespace ramparion
