#pragma once
// Supplies the JSON text of one spreadsheet range to the offline table import. The fetch itself
// happens outside the game; this one reads the local copy at the export path.
#include <optional>
#include <string>

namespace ramparion {

class Downloader {
  public:
    virtual ~Downloader() = default;

    // The range as a JSON array of row objects, or nothing when there is no copy to read.
    virtual std::optional<std::string> Download(const std::string& credPath,
                                                const std::string& spreadsheetId, int gid,
                                                const std::string& sheetRange,
                                                const std::string& exportJsonPath);
};

}  // namespace ramparion
