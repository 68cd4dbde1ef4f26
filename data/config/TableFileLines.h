#pragma once
// Where each row of a table file starts, so that errors name the line an editor shows.
#include <string_view>
#include <vector>

#include "data/config/TableFileError.h"
#include "data/config/TableReadError.h"

namespace ramparion {

class TableFileLines {
  public:
    // 1-based line of the first character of each element of the text's top-level array; empty
    // when the text is not an array. Reads only as far as needed: strings and nesting.
    static std::vector<int> RowStarts(std::string_view jsonText);
    // The line of row `rowIndex`, or 0 when the text has no such row.
    static int LineOfRow(std::string_view jsonText, int rowIndex);
    // Runs `read` (which reads a table from `jsonText`); a row's TableReadError comes out as a
    // TableFileError naming the row's line in the text.
    template <class Read>
    static void NamingLines(std::string_view jsonText, Read&& read) {
        try {
            read();
        } catch (const TableFileError&) {
            throw;
        } catch (const TableReadError& e) {
            if (e.RowIndex() == TableReadError::NoRow) throw;
            throw TableFileError(e, LineOfRow(jsonText, e.RowIndex()));
        }
    }
};

}  // namespace ramparion
