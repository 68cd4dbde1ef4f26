/*
 * Reads a table file whole and hands its text to the table's own ConvertFromJson, run inside
 * TableFileLines::NamingLines.
 */
#include "data/config/BaseTable.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

#include "data/config/TableFileLines.h"

namespace ramparion {

// Does nothing, so a table type without its own override keeps its rows on load.
void BaseTable::ConvertFromJson(const std::string& /*jsonData*/) {}

void BaseTable::LoadFromFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw std::runtime_error("Cannot read table file " + file.string());
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) throw std::runtime_error("Cannot read table file " + file.string());
    const std::string json = text.str();
    TableFileLines::NamingLines(json, [&] { ConvertFromJson(json); });
}

}  // namespace ramparion
