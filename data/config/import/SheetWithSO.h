#pragma once
// Binds one spreadsheet range to the table it is imported into.
#include <string>

namespace ramparion {

class BaseTable;

struct SheetWithSO {
    BaseTable* DataTable = nullptr;  // not owned
    std::string SpreadsheetId;
    int GId = 0;  // the sheet's id inside the spreadsheet
    // Optional local copy of the range, relative to the data folder.
    std::string JsonFilePath;
    std::string SheetRange;
    bool IsImport = false;
};

}  // namespace ramparion
