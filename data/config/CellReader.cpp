/*
 * Turns one JSON cell into a typed field, accepting numbers and numeric texts alike. The 32-bit
 * integer read goes through the 64-bit one and then narrows, while numeric texts pass through
 * ParseInteger or ParseNumber. The overloads here assign the output only once the cell has passed
 * its checks, so a throw leaves the field as it was.
 */
#include "data/config/CellReader.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace ramparion {

namespace {

std::string_view Trim(std::string_view text) {
    return detail::TrimBlank(text);
}

std::string Shown(const TableJson& cell) {
    return cell.dump();
}

}  // namespace

double CellReader::ParseNumber(std::string_view text) {
    std::string_view trimmed = Trim(text);
    // std::from_chars takes a minus sign but no plus sign, so "+5" has to lose its plus first.
    if (!trimmed.empty() && trimmed.front() == '+') trimmed.remove_prefix(1);
    double value = 0;
    auto [end, error] = std::from_chars(trimmed.data(), trimmed.data() + trimmed.size(), value);
    // The end check refuses trailing characters such as "5x", and isfinite refuses "inf" and
    // "nan", which std::from_chars accepts.
    if (trimmed.empty() || error != std::errc() || end != trimmed.data() + trimmed.size() ||
        !std::isfinite(value))
        throw std::invalid_argument("\"" + std::string(text) + "\" is not a number");
    return value;
}

int64_t CellReader::ParseInteger(std::string_view text) {
    std::string_view trimmed = Trim(text);
    if (!trimmed.empty() && trimmed.front() == '+') trimmed.remove_prefix(1);
    int64_t value = 0;
    auto [end, error] = std::from_chars(trimmed.data(), trimmed.data() + trimmed.size(), value);
    if (error == std::errc::result_out_of_range)
        throw std::out_of_range("\"" + std::string(text) + "\" is out of range");
    // A text "5.0" fails here because parsing stops at the point, although a number cell 5.0 is
    // accepted by the 64-bit Read.
    if (trimmed.empty() || error != std::errc() || end != trimmed.data() + trimmed.size())
        throw std::invalid_argument("\"" + std::string(text) + "\" is not a whole number");
    return value;
}

void CellReader::Read(const TableJson& cell, int64_t& out) {
    if (cell.is_number_integer()) {
        // Values above the signed maximum are stored unsigned and would turn negative in the
        // conversion below.
        if (cell.is_number_unsigned() &&
            cell.get<uint64_t>() > static_cast<uint64_t>(std::numeric_limits<int64_t>::max()))
            throw std::out_of_range(Shown(cell) + " is out of range");
        out = cell.get<int64_t>();
        return;
    }
    if (cell.is_number_float()) {
        double value = cell.get<double>();
        // Whole numbers exported as 5.0 are fine; a fraction in a count is a data error.
        if (value != std::trunc(value) || std::fabs(value) > 9.2e18)
            throw std::invalid_argument(Shown(cell) + " is not a whole number");
        // The limit of 9.2e18 lies just under 2^63, about 9.223e18, so the cast stays in range.
        out = static_cast<int64_t>(value);
        return;
    }
    if (cell.is_string()) {
        out = ParseInteger(cell.get_ref<const std::string&>());
        return;
    }
    throw std::invalid_argument(Shown(cell) + " is not a whole number");
}

void CellReader::Read(const TableJson& cell, int32_t& out) {
    int64_t value = 0;
    Read(cell, value);
    // 3000000000 fits the 64-bit read but is refused here instead of wrapping to a negative
    // number.
    if (value < std::numeric_limits<int32_t>::min() || value > std::numeric_limits<int32_t>::max())
        throw std::out_of_range(Shown(cell) + " is out of range for a 32-bit integer");
    out = static_cast<int32_t>(value);
}

void CellReader::Read(const TableJson& cell, float& out) {
    double value = 0;
    if (cell.is_number())
        value = cell.get<double>();
    else if (cell.is_string())
        value = ParseNumber(cell.get_ref<const std::string&>());
    else
        throw std::invalid_argument(Shown(cell) + " is not a number");
    // Checked while still a double: 1e39 is a valid double but exceeds the float maximum of about
    // 3.4e38.
    if (std::fabs(value) > std::numeric_limits<float>::max())
        throw std::out_of_range(Shown(cell) + " is out of range for a 32-bit float");
    out = static_cast<float>(value);
}

void CellReader::Read(const TableJson& cell, bool& out) {
    if (cell.is_boolean()) {
        out = cell.get<bool>();
        return;
    }
    // 2 and -1 count as true; a float cell 1.0 or a text "1" ends in the throw below.
    if (cell.is_number_integer()) {
        out = cell.get<int64_t>() != 0;
        return;
    }
    if (cell.is_string()) {
        std::string_view text = Trim(cell.get_ref<const std::string&>());
        if (detail::EqualsIgnoreCase(text, "true")) {
            out = true;
            return;
        }
        if (detail::EqualsIgnoreCase(text, "false")) {
            out = false;
            return;
        }
    }
    throw std::invalid_argument(Shown(cell) + " is not true or false");
}

void CellReader::Read(const TableJson& cell, std::string& out) {
    // Null becomes an empty text, and a number or boolean its JSON form, so 12 reads as "12";
    // lists and objects are refused.
    if (cell.is_string())
        out = cell.get<std::string>();
    else if (cell.is_null())
        out.clear();
    else if (cell.is_number() || cell.is_boolean())
        out = cell.dump();
    else
        throw std::invalid_argument(Shown(cell) + " is not a text");
}

}  // namespace ramparion
