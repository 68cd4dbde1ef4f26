#pragma once
// One fault found in the shipped data: the table, the row and the field it sits in, and what is
// wrong, printed as one line.
#include <string>

namespace ramparion {

struct DataProblem {
    std::string table;
    // "row 3 (Id 7)" and the like; empty when the fault belongs to the table as a whole.
    std::string row;
    // Empty when no single field is at fault.
    std::string field;
    std::string message;

    std::string ToString() const {
        std::string line = table;
        line += row.empty() ? std::string(": -") : ": " + row;
        line += field.empty() ? std::string(": -") : ": " + field;
        return line + ": " + message;
    }
};

}  // namespace ramparion
