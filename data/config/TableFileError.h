#pragma once
// A table row that could not be read from a file, named by its line in that file as well.
#include <string>

#include "data/config/TableReadError.h"

namespace ramparion {

class TableFileError : public TableReadError {
  public:
    TableFileError(const TableReadError& error, int fileLine);

    int FileLine() const { return fileLine_; }
    const char* what() const noexcept override { return message_.c_str(); }

    // "line 3, row 2" with a file line, else "row 2"; rows count from 1.
    static std::string Where(int rowIndex, int fileLine);

  private:
    int fileLine_;
    std::string message_;
};

}  // namespace ramparion
