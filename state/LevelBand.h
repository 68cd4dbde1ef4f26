#pragma once
// The level-band lookup of cost and rate tables: the first row whose MinLevel..MaxLevel holds the
// level, and the maximum level, which is the last row's MaxLevel.
#include <cstdint>
#include <stdexcept>
#include <string>

namespace ramparion {

class LevelBand {
  public:
    // Throws std::out_of_range naming the table when no band holds the level.
    template <class Table>
    static const typename Table::Row& Find(const Table& table, int32_t level) {
        for (const auto& row : table.Rows())
            if (row.MinLevel <= level && level <= row.MaxLevel) return row;
        throw std::out_of_range("No row of " + table.Name() + " holds level " +
                                std::to_string(level));
    }
    // Null when no band holds the level.
    template <class Table>
    static const typename Table::Row* FindOrNull(const Table& table, int32_t level) {
        for (const auto& row : table.Rows())
            if (row.MinLevel <= level && level <= row.MaxLevel) return &row;
        return nullptr;
    }
    // False for an empty table, which prices no level at all.
    template <class Table>
    static bool IsMaxLevel(const Table& table, int32_t level) {
        return !table.Rows().empty() && level == table.Rows().back().MaxLevel;
    }
};

}  // namespace ramparion
