#include "data/config/converters/ArrayMonsterIdConverter.h"

namespace ramparion {

std::vector<Define::Monster> ArrayMonsterIdConverter::ReadJson(const TableJson& cell) {
    // An empty cell is a list with one empty name, which the enumeration parser refuses.
    std::string_view text = cell.is_null() ? std::string_view() : std::string_view(TextOf(cell));
    std::vector<Define::Monster> ids;
    size_t start = 0;
    while (true) {
        size_t comma = text.find(',', start);
        std::string_view piece = text.substr(
            start, comma == std::string_view::npos ? std::string_view::npos : comma - start);
        ids.push_back(Parse<Define::Monster>(WithoutSpaces(detail::TrimBlank(piece))));
        if (comma == std::string_view::npos) break;
        start = comma + 1;
    }
    return ids;
}

}  // namespace ramparion
