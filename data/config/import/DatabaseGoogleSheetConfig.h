#pragma once
// The offline import of configuration tables from spreadsheet ranges. A build-time tool: the game
// itself only loads the shipped tables.
#include <string>
#include <vector>

#include "data/config/import/Downloader.h"
#include "data/config/import/SheetWithSO.h"

namespace ramparion {

class DatabaseGoogleSheetConfig {
  public:
    // Paths below are joined to it as plain text, without a separator; the assets folder unless
    // the tool sets another.
    std::string DataPath;
    std::string RelativeServiceAccountFilePath;
    bool IsAllSheetImport = false;
    std::vector<SheetWithSO> SheetWithTables;

    DatabaseGoogleSheetConfig();

    std::string ServiceAccountFilePath() const { return DataPath + RelativeServiceAccountFilePath; }
    bool ServiceAccountFileExist() const;

    // Imports every entry marked for import, in list order, and returns their tables. A failing
    // entry stops the import with its exception; entries before it keep their new rows.
    std::vector<BaseTable*> ExportDataTableAssets();
    std::vector<BaseTable*> ExportDataTableAssets(Downloader& downloader);

    // Orders the entries by their table's name (ordinal); entries without a table come first.
    void SortByName();
    void SetIsAllSheetImport();
};

}  // namespace ramparion
