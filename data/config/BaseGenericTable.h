#pragma once
// A configuration table of rows of one type, kept in the order of the table text.
#include <stdexcept>
#include <string>
#include <vector>

#include "data/config/BaseTable.h"
#include "data/config/RowReader.h"

namespace ramparion {

template <typename T>
class BaseGenericTable : public BaseTable {
  public:
    using RowType = T;

    const std::vector<T>& Rows() const { return rows; }
    // For the start-up patches of the configuration manager, which run once before play.
    std::vector<T>& MutableRows() { return rows; }

    // Reads the whole text before replacing the rows, so a failure leaves them as they were.
    void ConvertFromJson(const std::string& jsonData) override {
        std::vector<T> read = RowReader::ReadRows<T>(Name(), jsonData);
        rows = std::move(read);
    }

    // Rows in test fixtures and tools that build a table in code.
    void SetRows(std::vector<T> newRows) { rows = std::move(newRows); }

  protected:
    explicit BaseGenericTable(std::string name) : BaseTable(std::move(name)) {}

    // The first row, in list order, that matches; a missing row is a data error.
    template <typename Predicate>
    const T& First(Predicate matches) const {
        for (const T& row : rows)
            if (matches(row)) return row;
        throw std::runtime_error("Sequence contains no matching element");
    }

    std::vector<T> rows;
};

}  // namespace ramparion
