/*
 * Builds the message from the same parts that the error keeps for its accessors.
 */
#include "data/config/TableReadError.h"

#include <utility>

namespace ramparion {

namespace {

// NoRow and an empty field drop their parts, leaving "Table X: reason".
std::string Describe(const std::string& table, int rowIndex, const std::string& field,
                     const std::string& reason) {
    std::string text = "Table " + table;
    // Rows count from 1 here, as the data checker and an editor count them.
    if (rowIndex != TableReadError::NoRow) text += ", row " + std::to_string(rowIndex + 1);
    if (!field.empty()) text += ", field \"" + field + "\"";
    return text + ": " + reason;
}

}  // namespace

// The base class is initialised before the members, so Describe reads the parameters while they
// are still whole; the moves come afterwards.
TableReadError::TableReadError(std::string table, int rowIndex, std::string field,
                               std::string reason)
    : std::runtime_error(Describe(table, rowIndex, field, reason)),
      table_(std::move(table)),
      rowIndex_(rowIndex),
      field_(std::move(field)),
      reason_(std::move(reason)) {}

}  // namespace ramparion
