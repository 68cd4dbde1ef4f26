#pragma once
// Failure to read a configuration table text, naming the table, the row and the field.
#include <stdexcept>
#include <string>

namespace ramparion {

class TableReadError : public std::runtime_error {
  public:
    static constexpr int NoRow = -1;

    // rowIndex is NoRow when the text as a whole is wrong; field is empty when no field is at
    // fault.
    TableReadError(std::string table, int rowIndex, std::string field, std::string reason);

    const std::string& Table() const { return table_; }
    int RowIndex() const { return rowIndex_; }
    const std::string& Field() const { return field_; }
    // What went wrong with the cell itself, e.g. "value is not valid".
    const std::string& Reason() const { return reason_; }

  private:
    std::string table_;
    int rowIndex_;
    std::string field_;
    std::string reason_;
};

}  // namespace ramparion
