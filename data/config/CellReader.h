#pragma once
// Reads one JSON cell of a table row into a field of the row's type, the way spreadsheet exports
// write them: numbers may come as numeric texts, enumerations by name (any case) or number.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "data/config/BaseTableRow.h"
#include "data/config/EnumNames.h"

namespace ramparion {

class CellReader {
  public:
    // Each throws std::invalid_argument (or std::out_of_range) with a short reason.
    static void Read(const TableJson& cell, int32_t& out);
    static void Read(const TableJson& cell, int64_t& out);
    static void Read(const TableJson& cell, float& out);
    static void Read(const TableJson& cell, bool& out);
    static void Read(const TableJson& cell, std::string& out);

    template <NamedEnum E>
    static void Read(const TableJson& cell, E& out) {
        using Int = std::underlying_type_t<E>;
        if (cell.is_string()) {
            out = Parse<E>(cell.get_ref<const std::string&>(), true);
            return;
        }
        int64_t number = 0;
        Read(cell, number);
        if (number < INT32_MIN || number > INT32_MAX)
            throw std::out_of_range("value is out of range for " +
                                    std::string(EnumInfo<E>::TypeName));
        out = static_cast<E>(static_cast<Int>(number));
    }

    template <typename T>
    static void Read(const TableJson& cell, std::vector<T>& out) {
        if (cell.is_null()) {
            out.clear();
            return;
        }
        if (!cell.is_array()) throw std::invalid_argument("expected a list");
        std::vector<T> values(cell.size());
        for (size_t i = 0; i < cell.size(); ++i) Read(cell[i], values[i]);
        out = std::move(values);
    }

    // Decimal number text with "." as decimal point, white space around it allowed.
    static double ParseNumber(std::string_view text);
    static int64_t ParseInteger(std::string_view text);
};

}  // namespace ramparion
