/*
 * Downloads the sheets marked for import and loads each text into its table object. Export,
 * sorting and the import flags all work on the one list SheetWithTables, whose order is also the
 * download order.
 */
#include "data/config/import/DatabaseGoogleSheetConfig.h"

#include <algorithm>
#include <filesystem>
#include <stdexcept>

#include "data/config/BaseTable.h"
#include "data/config/TableReadError.h"
#include "engine/platform/Paths.h"

namespace ramparion {

DatabaseGoogleSheetConfig::DatabaseGoogleSheetConfig() : DataPath(engine::AssetsDir().string()) {}

bool DatabaseGoogleSheetConfig::ServiceAccountFileExist() const {
    // With an error code passed in, a path that cannot be examined yields false instead of an
    // exception.
    std::error_code error;
    return std::filesystem::is_regular_file(ServiceAccountFilePath(), error);
}

std::vector<BaseTable*> DatabaseGoogleSheetConfig::ExportDataTableAssets() {
    Downloader downloader;
    return ExportDataTableAssets(downloader);
}

std::vector<BaseTable*> DatabaseGoogleSheetConfig::ExportDataTableAssets(Downloader& downloader) {
    const std::string credPath = ServiceAccountFilePath();
    for (const SheetWithSO& sheet : SheetWithTables) {
        if (sheet.DataTable == nullptr || !sheet.IsImport) continue;
        // The two parts are joined without a separator, so one of them has to supply it.
        std::string exportPath = sheet.JsonFilePath.empty() ? "" : DataPath + sheet.JsonFilePath;
        auto json = downloader.Download(credPath, sheet.SpreadsheetId, sheet.GId, sheet.SheetRange,
                                        exportPath);
        if (!json)
            throw TableReadError(sheet.DataTable->Name(), TableReadError::NoRow, "",
                                 "no JSON text for range \"" + sheet.SheetRange + "\"");
        // Each table is converted as soon as its text arrives, so a failure on the third sheet
        // leaves the first two already changed.
        sheet.DataTable->ConvertFromJson(*json);
    }
    // Reached only when no sheet has failed.
    std::vector<BaseTable*> imported;
    for (const SheetWithSO& sheet : SheetWithTables)
        if (sheet.IsImport && sheet.DataTable != nullptr) imported.push_back(sheet.DataTable);
    return imported;
}

void DatabaseGoogleSheetConfig::SortByName() {
    std::stable_sort(SheetWithTables.begin(), SheetWithTables.end(),
                     [](const SheetWithSO& a, const SheetWithSO& b) {
                         // Entries without a table sort to the front, and two of them count as
                         // equal, which std::stable_sort needs for a consistent order and which
                         // keeps their listed sequence.
                         if (a.DataTable == nullptr || b.DataTable == nullptr)
                             return a.DataTable == nullptr && b.DataTable != nullptr;
                         return a.DataTable->Name() < b.DataTable->Name();
                     });
}

void DatabaseGoogleSheetConfig::SetIsAllSheetImport() {
    // Overwrites each sheet's own choice in both directions: false clears them all.
    for (SheetWithSO& sheet : SheetWithTables) sheet.IsImport = IsAllSheetImport;
}

}  // namespace ramparion
