#pragma once
// A table whose rows apply to the levels MinLevel to MaxLevel inclusive; the first row whose band
// holds a level is the one for it.
#include <cstdint>
#include <string>

#include "data/config/BaseGenericTable.h"

namespace ramparion {

template <typename T>
class BaseLevelBandTable : public BaseGenericTable<T> {
  public:
    // Null when no band holds the level.
    const T* FindByLevel(int32_t level) const {
        for (const T& row : this->rows)
            if (row.MinLevel <= level && level <= row.MaxLevel) return &row;
        return nullptr;
    }

    // The MaxLevel of the last row: the highest level of what the table prices. 0 when empty.
    int32_t MaxLevel() const { return this->rows.empty() ? 0 : this->rows.back().MaxLevel; }

  protected:
    explicit BaseLevelBandTable(std::string name) : BaseGenericTable<T>(std::move(name)) {}
};

}  // namespace ramparion
