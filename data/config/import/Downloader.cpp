/*
 * Answers a request for a spreadsheet range with the full text of the local file at the export
 * path; the other arguments go unused.
 */
#include "data/config/import/Downloader.h"

#include <fstream>
#include <sstream>

namespace ramparion {

std::optional<std::string> Downloader::Download(const std::string& /*credPath*/,
                                                const std::string& /*spreadsheetId*/, int /*gid*/,
                                                const std::string& /*sheetRange*/,
                                                const std::string& exportJsonPath) {
    if (exportJsonPath.empty()) return std::nullopt;
    std::ifstream in(exportJsonPath, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    // An existing but empty file yields an empty string, not nullopt.
    text << in.rdbuf();
    return text.str();
}

}  // namespace ramparion
