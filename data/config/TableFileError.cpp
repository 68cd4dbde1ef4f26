/*
 * Rebuilds the message of a copied table error so that the file line stands before the row.
 */
#include "data/config/TableFileError.h"

namespace ramparion {

TableFileError::TableFileError(const TableReadError& error, int fileLine)
    : TableReadError(error), fileLine_(fileLine) {
    message_ = "Table " + Table() + ", " + Where(RowIndex(), fileLine);
    if (!Field().empty()) message_ += ", field \"" + Field() + "\"";
    message_ += ": " + Reason();
}

std::string TableFileError::Where(int rowIndex, int fileLine) {
    const std::string row = "row " + std::to_string(rowIndex + 1);
    return fileLine > 0 ? "line " + std::to_string(fileLine) + ", " + row : row;
}

}  // namespace ramparion
