/*
 * Splits a text cell at its commas and reads each piece as a whole int32_t, so "1, +2,-3" gives 1,
 * 2 and -3; one bad piece throws and no list is returned.
 */
#include "data/config/converters/StringToArrayIntConverter.h"

#include <charconv>

namespace ramparion {

namespace {

int32_t ParseInt32(std::string_view piece) {
    std::string_view text = detail::TrimBlank(piece);
    // std::from_chars accepts a minus sign but no plus sign.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    int32_t value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Tested first, as the format check below would also catch 3000000000 and report it as
    // malformed.
    if (error == std::errc::result_out_of_range)
        throw std::out_of_range("Value was either too large or too small for an Int32.");
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        throw std::invalid_argument("Input string was not in a correct format.");
    return value;
}

}  // namespace

std::vector<int32_t> StringToArrayIntConverter::ReadJson(const TableJson& cell) {
    if (cell.is_null()) return {};
    std::string_view text = TextOf(cell);
    std::vector<int32_t> values;
    // Without this return the loop would parse one empty piece and throw, as it does for the end
    // of "1,".
    if (text.empty()) return values;
    size_t start = 0;
    while (true) {
        size_t comma = text.find(',', start);
        values.push_back(ParseInt32(text.substr(
            start, comma == std::string_view::npos ? std::string_view::npos : comma - start)));
        if (comma == std::string_view::npos) break;
        start = comma + 1;
    }
    return values;
}

}  // namespace ramparion
