#pragma once
// Tutorial name cell to its id; the name must be exact.
#include <cstdint>

#include "data/config/TutorialEnum.h"
#include "data/config/converters/BaseCellConverter.h"

namespace ramparion {

class TutorialIdConverter : public BaseCellConverter {
  public:
    static int32_t ReadJson(const TableJson& cell) { return IdByName<TutorialEnum>(TextOf(cell)); }
};

}  // namespace ramparion
