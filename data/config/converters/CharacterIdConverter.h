#pragma once
// Character name cell to its id; spaces anywhere in the name are ignored.
#include <cstdint>

#include "data/config/Define/Character.h"
#include "data/config/converters/BaseCellConverter.h"

namespace ramparion {

class CharacterIdConverter : public BaseCellConverter {
  public:
    static int32_t ReadJson(const TableJson& cell) {
        return IdByName<Define::Character>(WithoutSpaces(TextOf(cell)));
    }
};

}  // namespace ramparion
